#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdvertBackend.h"
#include "platform/core/RuntimeSystem.h"

namespace platform {

// The advert services the game asks for adverts: a video service shown by placement zone,
// rewarded adverts and interstitials of an ad unit that are requested (loaded) before they are
// shown, and a banner. Everything it reports, show results and events alike, reaches the game on
// the frame loop at the start of a later frame, never from inside the call that caused it.
class AdvertService : public RuntimeSystem {
public:
    explicit AdvertService(std::unique_ptr<AdvertBackend> backend);
    static AdvertService* Current();
    AdvertBackend& Backend() { return *_backend; }

    // The video service.
    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return _initialized; }
    bool IsSupported() const { return _backend->Supported(); }
    bool IsShowing() const { return _backend->Presenting(); }
    // Started, nothing on screen, and a video to be had.
    bool IsReady() const;
    // False, and nothing shown, when not ready; otherwise result runs once with the outcome.
    bool Show(const std::string& zone, std::function<void(AdvertOutcome)> result);

    // Rewarded adverts: a request loads one (known a frame later); a show uses it up and reports
    // RewardGranted when it was watched to the end, then RewardedClosed.
    void RequestRewarded(const std::string& unitId);
    bool IsRewardedLoaded() const { return _rewardedLoaded; }
    bool ShowRewarded();

    // Interstitials of the created unit; a show reports InterstitialClosed when it goes.
    void CreateInterstitial(const std::string& unitId);
    bool HasInterstitial() const { return !_interstitialUnit.empty(); }
    void RequestInterstitial();
    bool IsInterstitialLoaded() const { return _interstitialLoaded; }
    bool ShowInterstitial();

    // The banner of the created unit: loaded (BannerLoaded), then shown and hidden.
    void CreateBanner(const std::string& unitId, BannerSize size, BannerPlace place);
    bool HasBanner() const { return !_bannerUnit.empty(); }
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    bool IsBannerVisible() const { return _bannerVisible; }

    // One handler per event: a later one replaces it, an empty one removes it.
    void SetHandler(AdvertEvent event, std::function<void()> handler);
    // For backends: an event for the game, delivered on the frame loop.
    void Report(AdvertEvent event);

    void BeginFrame() override;

private:
    void Later(std::function<void()> work);

    std::unique_ptr<AdvertBackend> _backend;
    bool _initialized = false;
    std::string _rewardedUnit, _interstitialUnit, _bannerUnit;
    bool _rewardedLoaded = false, _interstitialLoaded = false, _bannerLoaded = false, _bannerVisible = false;
    BannerSize _bannerSize = BannerSize::Smart;
    BannerPlace _bannerPlace = BannerPlace::Bottom;
    std::map<AdvertEvent, std::function<void()>> _handlers;
    std::vector<std::function<void()>> _queue;
};

}  // namespace platform
