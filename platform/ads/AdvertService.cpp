/*
 * Keeps the loaded, visible and initialised flags for adverts and passes to the backend only what
 * has to be filled or drawn. A request queues work through Later, BeginFrame runs that work, and
 * the events it reports go through the same queue, so a load asked for now is decided in one
 * BeginFrame and announced in the next. Show results and events share that one first-in, first-out
 * queue, which keeps their order. Shows use up the loaded flag, so rewarded adverts and
 * interstitials need a new request each time.
 */
#include "platform/ads/AdvertService.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace platform {

AdvertService::AdvertService(std::unique_ptr<AdvertBackend> backend) : _backend(std::move(backend)) {
    // Attached in the body, when all members are constructed, so the backend receives a complete
    // service.
    _backend->Attach(*this);
}

AdvertService* AdvertService::Current() { return Runtime::Current().Get<AdvertService>(); }

void AdvertService::Initialize(const std::string& gameId, bool testMode) {
    _initialized = true;
    Log::Info("Adverts: video service started for game " + gameId + (testMode ? " (test mode)" : ""));
}

bool AdvertService::IsReady() const {
    return _initialized && !_backend->Presenting() && _backend->CanFill(AdvertKind::Video);
}

bool AdvertService::Show(const std::string& zone, std::function<void(AdvertOutcome)> result) {
    if (!IsReady()) return false;
    Log::Info("Adverts: video for zone " + (zone.empty() ? std::string("default") : zone));
    // The callback sits behind a shared pointer so that both nested lambdas, and any copies
    // std::function makes of them, refer to the same one. It may be empty, which is tested just
    // before the call.
    auto shared = std::make_shared<std::function<void(AdvertOutcome)>>(std::move(result));
    _backend->Present(AdvertKind::Video, [this, shared](AdvertOutcome outcome) {
        Later([shared, outcome] {
            if (*shared) (*shared)(outcome);
        });
    });
    return true;
}

void AdvertService::RequestRewarded(const std::string& unitId) {
    _rewardedUnit = unitId;
    // The unit is read when the queued work runs, not captured here: two requests in one frame
    // both check the unit named last.
    Later([this] {
        _rewardedLoaded = !_rewardedUnit.empty() && _backend->CanFill(AdvertKind::Rewarded);
        if (_rewardedLoaded) Report(AdvertEvent::RewardedLoaded);
        else Log::Warning("Adverts: no rewarded advert for unit " + _rewardedUnit);
    });
}

bool AdvertService::ShowRewarded() {
    if (!_rewardedLoaded || _backend->Presenting()) return false;
    // Used up however the show ends; a skipped advert also has to be requested again.
    _rewardedLoaded = false;
    _backend->Present(AdvertKind::Rewarded, [this](AdvertOutcome outcome) {
        // Only Finished earns the reward. It is queued ahead of the closed event, so a game that
        // settles up on closing already knows whether the reward came.
        if (outcome == AdvertOutcome::Finished) Report(AdvertEvent::RewardGranted);
        Report(AdvertEvent::RewardedClosed);
    });
    return true;
}

void AdvertService::CreateInterstitial(const std::string& unitId) {
    _interstitialUnit = unitId;
    _interstitialLoaded = false;
}

void AdvertService::RequestInterstitial() {
    if (_interstitialUnit.empty()) return;
    Later([this] {
        _interstitialLoaded = _backend->CanFill(AdvertKind::Interstitial);
        if (_interstitialLoaded) Report(AdvertEvent::InterstitialLoaded);
        else Log::Warning("Adverts: no interstitial for unit " + _interstitialUnit);
    });
}

bool AdvertService::ShowInterstitial() {
    if (!_interstitialLoaded || _backend->Presenting()) return false;
    _interstitialLoaded = false;
    _backend->Present(AdvertKind::Interstitial, [this](AdvertOutcome) { Report(AdvertEvent::InterstitialClosed); });
    return true;
}

void AdvertService::CreateBanner(const std::string& unitId, BannerSize size, BannerPlace place) {
    // Hidden first, while the old size and place are still set. This also clears the visible flag,
    // so the new banner waits for its own ShowBanner.
    HideBanner();
    _bannerUnit = unitId;
    _bannerSize = size;
    _bannerPlace = place;
    _bannerLoaded = false;
}

void AdvertService::LoadBanner() {
    if (_bannerUnit.empty()) return;
    Later([this] {
        _bannerLoaded = _backend->CanFill(AdvertKind::Banner);
        if (_bannerLoaded) Report(AdvertEvent::BannerLoaded);
        // Asked to show before it loaded: it shows now.
        if (_bannerLoaded && _bannerVisible) _backend->SetBannerVisible(true, _bannerSize, _bannerPlace);
    });
}

void AdvertService::ShowBanner() {
    if (_bannerUnit.empty()) return;
    // Records the wish even when nothing is loaded yet; LoadBanner's queued work looks at this
    // flag.
    _bannerVisible = true;
    if (_bannerLoaded) _backend->SetBannerVisible(true, _bannerSize, _bannerPlace);
}

void AdvertService::HideBanner() {
    if (!_bannerVisible) return;
    _bannerVisible = false;
    _backend->SetBannerVisible(false, _bannerSize, _bannerPlace);
}

void AdvertService::SetHandler(AdvertEvent event, std::function<void()> handler) {
    if (handler) _handlers[event] = std::move(handler);
    else _handlers.erase(event);
}

void AdvertService::Report(AdvertEvent event) {
    Later([this, event] {
        // Looked up on delivery, so a handler set after the event was reported but before the
        // queue runs still receives it, and a removed one does not.
        auto it = _handlers.find(event);
        if (it == _handlers.end()) return;
        // A copy: the handler may replace itself.
        auto handler = it->second;
        handler();
    });
}

void AdvertService::Later(std::function<void()> work) { _queue.push_back(std::move(work)); }

void AdvertService::BeginFrame() {
    _backend->Frame(FrameTime::RealDelta());
    // What arrives while these run waits for the next frame.
    std::vector<std::function<void()>> due;
    // Swapped out because running work may append to the queue, which would invalidate the loop's
    // iterators. The backend's Frame comes first, so an advert that ends in it has its result
    // delivered in this same call.
    due.swap(_queue);
    for (auto& work : due) work();
}

}  // namespace platform
