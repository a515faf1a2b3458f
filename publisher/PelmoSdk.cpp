/*
 * Stands between the game and the advert service, and adds a cool-down between rewarded videos,
 * store pages and toasts. OnCreated settles which instance stays and fills in the ids; OnStarted
 * then runs OnInit, which hands those ids to the service and installs its handlers. A show parks
 * its callbacks in shared slots, and the service's later result runs the matching ones once. The
 * end of the cool-down is held in nextWatchDateTime and mirrored in the key-value store, so it
 * outlasts a restart.
 */
#include "publisher/PelmoSdk.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/ads/AdvertService.h"
#include "platform/core/FirstOfKind.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "publisher/MoreGames.h"
#include "publisher/PublisherSettings.h"
#include "publisher/StorePages.h"
#include "scene/QuitGameNormal.h"
#include "ui/KVNotification.h"

using platform::AdvertEvent;
using platform::AdvertOutcome;
using platform::AdvertService;

namespace {

// Runs a one-shot handler after clearing where it was kept, so it can run only once.
void RunOnce(KVTools::Callback& slot) {
    // The slot is emptied before the call, so a handler that starts another video can store a new
    // callback there without this function wiping it. The explicit null is needed because a
    // moved-from object need not be empty.
    KVTools::Callback handler = std::move(slot);
    slot = nullptr;
    if (handler) handler();
}

}  // namespace

PelmoSdk* PelmoSdk::Instance() { return platform::FindFirstOfKind(_instance); }

// Puts the shared state back to its starting point. With IsAdInitDone cleared, the next OnInit
// sets up the service again, and a zero nextWatchDateTime means no cool-down.
void PelmoSdk::ResetProcessState() {
    rewardUnitId.clear();
    rewardCompleteCallback = nullptr;
    _handleFinished = _handleSkipped = _handleFailed = _onContinue = nullptr;
    nextWatchDateTime = 0;
    IsAdInitDone = false;
    Clock = nullptr;
    _instance.Reset();
}

int64_t PelmoSdk::Now() {
    // A replacement clock must also count in whole seconds, since its value is compared with the
    // stored end time and has collingDownTime added to it.
    if (Clock) return Clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------------------------------------
// Lifetime

void PelmoSdk::OnCreated() {
    Object()->SetName(kObjectName);
    _duplicate = !platform::KeepFirstOfKind(*this, _instance);
    if (_duplicate) return;
    const PublisherSettings& s = PublisherSettings::Current();
    // Settings fill only the ids that are still empty, so values already set win. This has to be
    // done before OnInit passes them on.
    if (adBannerId.empty()) adBannerId = s.BannerUnit;
    if (adUnitId.empty()) adUnitId = s.InterstitialUnit;
    if (videoGameId.empty()) videoGameId = s.VideoGameId;
    if (dev_name.empty()) dev_name = s.DeveloperName;
    if (rewardUnitId.empty()) rewardUnitId = s.RewardedUnit;
}

void PelmoSdk::OnStarted() {
    if (!_duplicate) OnInit();
}

void PelmoSdk::OnDestroyed() {
    // Only the instance that was kept clears the reference; a duplicate's end leaves it alone.
    if (_instance.Get() == this) _instance.Reset();
}

void PelmoSdk::OnInit() {
    // The advert set-up runs once, until ResetProcessState clears the flag. The overlay below is
    // outside this guard and is built on each call when moregameObj has a build function.
    if (!IsAdInitDone) {
        IsAdInitDone = true;
        AdvertService* ads = AdvertService::Current();
        if (ads) ads->Initialize(videoGameId, false);
        // Starting from the present time means the cool-down counts as over unless a valid stored
        // time replaces it.
        nextWatchDateTime = Now();
        if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) {
            // Unreadable or absent: adverts may be watched from now on.
            const std::string text = store->GetString(watchVideoTimeTag, "");
            int64_t stored = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, stored);
            // The whole text must be a number: for "123x" the parse stops at the 'x', ptr differs
            // from end, and the value is rejected.
            if (!text.empty() && ec == std::errc() && ptr == end) nextWatchDateTime = stored;
            else if (!text.empty()) platform::Log::Warning("Adverts: the stored cool-down can't be read; adverts may be watched now");
        }
        if (ads) {
            ads->SetHandler(AdvertEvent::RewardGranted, [] { OnRewardedVideoComplete(); });
            ads->RequestRewarded(rewardUnitId);
            ads->CreateInterstitial(adUnitId);
            // The handler can outlive this component, so it holds a Ref and looks the object up
            // when the advert closes, doing nothing if it is gone.
            platform::Ref<PelmoSdk> self(this);
            ads->SetHandler(AdvertEvent::InterstitialClosed, [self] {
                if (PelmoSdk* sdk = self.Get()) sdk->OnAdClosed();
            });
        }
    }
    if (moregameObj.build) {
        platform::SceneObject* overlay = platform::Instantiate(moregameObj, *Object()->OwnerScene());
        curMoreGameObj = overlay;
    }
}

// ---------------------------------------------------------------------------------------------
// Adverts

bool PelmoSdk::IsReady(const std::string&) {
    // The zone argument is ignored: the answer is for the service as a whole.
    AdvertService* ads = AdvertService::Current();
    return ads && ads->IsReady();
}

bool PelmoSdk::isShowing() {
    AdvertService* ads = AdvertService::Current();
    return ads && ads->IsShowing();
}

bool PelmoSdk::isSupported() {
    AdvertService* ads = AdvertService::Current();
    return ads && ads->IsSupported();
}

bool PelmoSdk::isInitialized() {
    AdvertService* ads = AdvertService::Current();
    return ads && ads->IsInitialized();
}

bool PelmoSdk::IsVideoReady() const {
    AdvertService* ads = AdvertService::Current();
    // Two sources count here, the ones ShowVideoAd tries in turn: the service's zone adverts and
    // the separately loaded rewarded advert.
    return ads && (ads->IsReady() || ads->IsRewardedLoaded());
}

// Tries the zone advert first, then a loaded rewarded advert. If neither can be shown, it requests
// a rewarded one for a later try and shows a toast; the handler is then dropped without being run.
void PelmoSdk::ShowVideoAd(KVTools::Callback handleFinished) {
    if (IsReady(kRewardedZone)) {
        ShowAd(kRewardedZone, std::move(handleFinished));
        return;
    }
    AdvertService* ads = AdvertService::Current();
    if (ads && !rewardUnitId.empty()) {
        if (ads->IsRewardedLoaded()) {
            // Stored before the show starts, so that a reward reported straight away finds its
            // handler.
            rewardCompleteCallback = std::move(handleFinished);
            ads->ShowRewarded();
            return;
        }
        ads->RequestRewarded(rewardUnitId);
    }
    showToast(kVideoNotReadyText);
}

void PelmoSdk::OnRewardedVideoComplete() { RunOnce(rewardCompleteCallback); }

void PelmoSdk::ShowAd(const std::string& zone, KVTools::Callback finished, KVTools::Callback skipped,
                      KVTools::Callback failed, KVTools::Callback onContinue) {
    // These slots hold one show's handlers at a time, so a new call replaces what an earlier one
    // left. When nothing is ready no handler runs, which is why the callers here test IsReady
    // first.
    _handleFinished = std::move(finished);
    _handleSkipped = std::move(skipped);
    _handleFailed = std::move(failed);
    _onContinue = std::move(onContinue);
    AdvertService* ads = AdvertService::Current();
    if (!ads || !ads->IsReady()) {
        platform::Log::Warning("Unable to show ad. The ad placement zone " + (zone.empty() ? std::string("default") : zone) +
                               " is not ready.");
        return;
    }
    platform::Log::Info("Showing ad now...");
    ads->Show(zone, [](AdvertOutcome result) { HandleShowResult(result); });
}

// Runs the one handler that fits the outcome, then _onContinue whatever the outcome was.
void PelmoSdk::HandleShowResult(AdvertOutcome result) {
    switch (result) {
        case AdvertOutcome::Failed:
            platform::Log::Error("The ad failed to be shown.");
            RunOnce(_handleFailed);
            break;
        case AdvertOutcome::Skipped:
            platform::Log::Warning("The ad was skipped before reaching the end.");
            RunOnce(_handleSkipped);
            break;
        case AdvertOutcome::Finished:
            platform::Log::Info("The ad was successfully shown.");
            RunOnce(_handleFinished);
            break;
    }
    // One result per show: what is left of its handlers goes too.
    _handleFinished = _handleSkipped = _handleFailed = nullptr;
    RunOnce(_onContinue);
}

bool PelmoSdk::WatchVideoForReward(std::function<void(bool)> done) {
    // The cool-down is tested before readiness, so a player who has to wait is told how long. On
    // either refusal the function returns false and done is never called.
    if (!IsCoolingDownOver()) {
        showToast("Next video in " + GetCoolingDownTime());
        return false;
    }
    if (!IsReady(kRewardedZone)) {
        showToast(kVideoNotReadyText);
        return false;
    }
    // The three handlers share one done through this pointer, and as only one of them runs per
    // result, done hears a single answer.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto report = [shared](bool watched) {
        if (*shared) (*shared)(watched);
    };
    ShowAd(
        kRewardedZone,
        [report] {
            // The cool-down starts before done is told, so code run by done already sees it. A
            // skipped or failed advert starts none, and the player may try again at once.
            SetLastWatchTime();
            report(true);
        },
        [report] { report(false); }, [report] { report(false); });
    // True means only that a show was asked for; whether the video was watched comes later through
    // done.
    return true;
}

void PelmoSdk::ShowInterstitial() {
    AdvertService* ads = AdvertService::Current();
    if (!ads) return;
    // When nothing is loaded, this call shows nothing and only requests an advert for a later one.
    // OnAdClosed likewise requests the next as soon as one closes.
    if (ads->IsInterstitialLoaded()) ads->ShowInterstitial();
    else ads->RequestInterstitial();
}

void PelmoSdk::ShowInterstitialAndVideoAd() {
    if (IsVideoReady()) PlayVideo(nullptr);
    else ShowInterstitial();
}

void PelmoSdk::OnAdClosed() {
    if (AdvertService* ads = AdvertService::Current()) ads->RequestInterstitial();
}

void PelmoSdk::InitAd() {
    if (AdvertService* ads = AdvertService::Current()) ads->CreateInterstitial(adUnitId);
}

void PelmoSdk::CreateBannerAd() {
    AdvertService* ads = AdvertService::Current();
    if (!ads) return;
    // The banner has to exist before its content is loaded, so the order of these two calls
    // matters.
    ads->CreateBanner(adBannerId, platform::BannerSize::Smart, platform::BannerPlace::Bottom);
    ads->LoadBanner();
}

void PelmoSdk::LoadBannerAd() {
    if (AdvertService* ads = AdvertService::Current()) ads->LoadBanner();
}

void PelmoSdk::ShowBannerAd() {
    if (AdvertService* ads = AdvertService::Current()) ads->ShowBanner();
}

void PelmoSdk::HideBannerAd() {
    if (AdvertService* ads = AdvertService::Current()) ads->HideBanner();
}

// ---------------------------------------------------------------------------------------------
// The cool-down

void PelmoSdk::SetLastWatchTime() {
    // Keeps the end of the wait, not its start. With Now() at 1000 and a collingDownTime of 300 it
    // holds 1300 and stores "1300": IsCoolingDownOver is false at 1299 and true at 1300.
    nextWatchDateTime = Now() + static_cast<int64_t>(collingDownTime);
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current())
        store->SetString(watchVideoTimeTag, std::to_string(nextWatchDateTime));
}

bool PelmoSdk::IsCoolingDownOver() { return Now() >= nextWatchDateTime; }

std::string PelmoSdk::GetCoolingDownTime() {
    const int64_t left = nextWatchDateTime - Now();
    if (left <= 0) return "00:00";
    char text[48];
    // Minutes are not carried into hours: 125 seconds left gives "02:05" and 3725 gives "62:05".
    // The casts match %lld whatever type int64_t stands for.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
    return text;
}

// ---------------------------------------------------------------------------------------------
// Pages, dialogs, toasts

void PelmoSdk::RateApp() { MoreGames::RateCurApp(); }

void PelmoSdk::OpenMoreGame() { StorePages::OpenDeveloper(); }

void PelmoSdk::OnQuitGame() {
    if (QuitGameNormal* dialog = QuitGameNormal::Instance()) dialog->ShowUI();
}

void PelmoSdk::showToast(const std::string& msg) {
    // The loop serves only to take the first notification bar found; it returns after one message.
    // With no bar in the scenes, the text goes to the log instead.
    for (KVNotification* bar : platform::Runtime::Current().Scenes().FindComponents<KVNotification>(true)) {
        bar->Add(msg);
        return;
    }
    platform::Log::Info("Toast: " + msg);
}

void PelmoSdk::ReleaseSdk() { platform::Log::Info("OnDestroy!"); }
void PelmoSdk::TestVideoSuc() { platform::Log::Info("watch video suc!!"); }
void PelmoSdk::VideoSuc() { platform::Log::Info("Video Suc!!!"); }
