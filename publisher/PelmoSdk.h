#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/KVTools.h"
#include "platform/ads/Advert.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// The publisher's services, reachable from every scene: rewarded videos, interstitials and the
// banner through the platform's advert services, a one-hour advert cool-down kept in the
// key-value store, toasts on the scene's toast bar, the store's pages, and the quit dialog. One
// wrapper lives for the whole process: the first one made survives scene loads, later copies
// take themselves away.
//
// No flow of the game shows adverts: the advert operations are for controls that bind them (the
// development panel does).
class PelmoSdk : public platform::Component {
public:
    static constexpr const char* kObjectName = "PelmoSdk";
    static constexpr const char* watchVideoTimeTag = "watchVideoTime";
    static constexpr float collingDownTime = 3600;
    static constexpr const char* kRewardedZone = "rewardedVideo";
    static constexpr const char* kVideoNotReadyText = "Sorry,video is not ready ,please wait !";

    // Scene values: the more-games overlay made at the first frame, and the publisher's ids.
    platform::Prefab moregameObj;
    std::string adBannerId;
    std::string adUnitId;
    std::string videoGameId;
    std::string dev_name;
    platform::Ref<platform::SceneObject> curMoreGameObj;

    // Process-wide.
    static inline std::string rewardUnitId;
    static inline KVTools::Callback rewardCompleteCallback;
    static inline KVTools::Callback _handleFinished, _handleSkipped, _handleFailed, _onContinue;
    // UTC seconds since the epoch from which adverts may be watched again.
    static inline int64_t nextWatchDateTime = 0;
    static inline bool IsAdInitDone = false;
    // The cool-down's clock in UTC seconds (the system's unless a test sets one).
    static inline std::function<int64_t()> Clock;

    // The live wrapper; when none is registered, the first one in the loaded scenes.
    static PelmoSdk* Instance();
    // Back to the start of a process (tests).
    static void ResetProcessState();

    // Adverts.
    void PlayVideo(KVTools::Callback videoComplete) { ShowVideoAd(std::move(videoComplete)); }
    void ShowVideoAd(KVTools::Callback handleFinished);
    void ShowInterstitial();
    void ShowInterstitialAndVideoAd();
    void CreateBannerAd();
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void CloseBanner() { HideBannerAd(); }
    void ShowAd(const std::string& zone = "", KVTools::Callback finished = {}, KVTools::Callback skipped = {},
                KVTools::Callback failed = {}, KVTools::Callback onContinue = {});
    bool IsVideoReady() const;
    static bool IsReady(const std::string& zone = "");
    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();
    // A rewarded video under the cool-down: refused (false, a toast with the time left) while it
    // runs, or when no video is ready; otherwise shown, and done(true) when it was watched to the
    // end (the cool-down starts then), done(false) when skipped or failed.
    bool WatchVideoForReward(std::function<void(bool)> done);

    // The cool-down.
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    // The time left as minutes and seconds, "59:59"; "00:00" once it is over.
    static std::string GetCoolingDownTime();

    // Publisher pages and dialogs.
    void RateApp();
    void OpenMoreGame();
    void OnQuitGame();
    // A toast on the toast bar of the scene (none: only logged).
    static void showToast(const std::string& msg);

    // Kept for scene bindings; they do nothing of their own.
    void CloseMoreGame() {}
    void CloseQuitGame() {}
    void OnExit() {}
    void ToastTextTest(const std::string&) {}
    void ReleaseSdk();
    void TestVideoSuc();
    void VideoSuc();
    std::string adTag() const { return "default"; }
    std::string logInfo() const { return {}; }
    // Makes the interstitial client again, as at start.
    void InitAd();

    bool IsDuplicate() const { return _duplicate; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnInit();
    void OnAdClosed();
    static void OnRewardedVideoComplete();
    static void HandleShowResult(platform::AdvertOutcome result);
    static int64_t Now();

    bool _duplicate = false;
    static inline platform::Ref<PelmoSdk> _instance;
};
