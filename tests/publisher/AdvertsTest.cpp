/*
 * Plays rewarded videos and interstitials through the advert service and checks what the caller
 * hears, how often, and when the cool-down begins. The PublisherTest cases use the scripted
 * backend, where a test picks the outcome or withholds the fill; the DesktopAdvertTest cases click
 * the real panel's buttons instead. Results arrive on later frames, so a test asks for an advert,
 * steps some frames and then looks. PelmoSdk keeps its clock and handlers in static members, so a
 * test that boots again first resets them and sets the clock, as the fixture's SetUp does.
 */
#include <filesystem>

#include "PublisherFixture.h"
#include "platform/ads/DesktopAdverts.h"
#include "platform/log/Log.h"
#include "platform/ui/UiButton.h"
#include "support/ChildProcess.h"

namespace publisher_test {
namespace {

TEST_F(PublisherTest, ARewardedVideoCallsBackOnceWithHowItEnded) {
    const struct {
        AdvertOutcome outcome;
        bool rewarded;
    } cases[] = {{AdvertOutcome::Finished, true}, {AdvertOutcome::Skipped, false}, {AdvertOutcome::Failed, false}};
    for (const auto& c : cases) {
        PelmoSdk::ResetProcessState();
        PelmoSdk::Clock = [this] { return now; };
        Boot();
        PelmoSdk* sdk = StartSdk();
        adverts->NextOutcome = c.outcome;
        // A list instead of a flag tells three things apart: no call, a call with false, and a
        // second call.
        std::vector<bool> calls;
        ASSERT_TRUE(sdk->WatchVideoForReward([&](bool watched) { calls.push_back(watched); }));
        EXPECT_TRUE(calls.empty()) << "reported on the frame loop, not inside the call";
        Frames(3);
        EXPECT_EQ(calls, std::vector<bool>{c.rewarded}) << static_cast<int>(c.outcome);
        // The handlers are static and would outlast this show, so each must be empty again
        // whichever way it ended.
        EXPECT_FALSE(PelmoSdk::_handleFinished || PelmoSdk::_handleSkipped || PelmoSdk::_handleFailed)
            << "nothing of the show is left to run a second time";
        EXPECT_EQ(PelmoSdk::IsCoolingDownOver(), !c.rewarded) << "only a watched video starts the cool-down";
    }
}

TEST_F(PublisherTest, TheCoolDownRefusesASecondVideoAndOutlivesARestart) {
    // The store has to be a file here: an in-memory database would be gone after the second Boot.
    const auto folder = MakeSharedTempFolder("cooldown");
    storePath = (folder / "store.db").string();
    Boot();
    PelmoSdk* sdk = StartSdk();
    const int64_t watched = now;
    int rewards = 0;
    ASSERT_TRUE(sdk->WatchVideoForReward([&](bool ok) { rewards += ok; }));
    Frames(3);
    ASSERT_EQ(rewards, 1);
    // What is stored is the end of the cool-down in seconds, not the time of watching: 1700000000
    // + 3600 = 1700003600.
    EXPECT_EQ(store->GetString(PelmoSdk::watchVideoTimeTag), std::to_string(watched + 3600));
    now += 1;
    EXPECT_FALSE(sdk->WatchVideoForReward([&](bool ok) { rewards += ok; }));
    Frames(3);
    EXPECT_EQ(adverts->Shown(AdvertKind::Video), 1) << "refused, not shown";
    EXPECT_EQ(rewards, 1);
    // One second of the 3600 has passed, which leaves 3599 seconds, or 59:59.
    EXPECT_EQ(Toast(), "Next video in 59:59");
    store->Save();

    // The next run of the game, ten minutes on.
    PelmoSdk::ResetProcessState();
    PelmoSdk::Clock = [this] { return now; };
    // The clock is moved before the SDK starts, so it meets the saved end time with 3600 - 600 =
    // 3000 seconds to go, shown as 50:00.
    now = watched + 600;
    Boot();
    StartSdk();
    EXPECT_FALSE(PelmoSdk::IsCoolingDownOver());
    EXPECT_EQ(PelmoSdk::GetCoolingDownTime(), "50:00");
    // The end time itself already counts as over; the cool-down does not need one second more.
    now = watched + 3600;
    EXPECT_TRUE(PelmoSdk::IsCoolingDownOver());
    EXPECT_EQ(PelmoSdk::GetCoolingDownTime(), "00:00");
    // The runtime that opened store.db goes before its folder is deleted; the reset in TearDown
    // then finds an empty pointer.
    runtime.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(PublisherTest, AnUnreadableOrPastCoolDownLetsAdvertsBeWatchedNow) {
    // In turn: no value, no number, digits followed by letters, more digits than int64_t can hold,
    // and an end time 10000 seconds before the fixture's clock.
    for (const char* stored : {"", "soon", "17000abc", "99999999999999999999999", "1699990000"}) {
        PelmoSdk::ResetProcessState();
        PelmoSdk::Clock = [this] { return now; };
        Boot();
        // Written between Boot and StartSdk, so the value is already in the store when the SDK
        // starts; an empty entry leaves the key unset.
        if (*stored) store->SetString(PelmoSdk::watchVideoTimeTag, stored);
        StartSdk();
        EXPECT_TRUE(PelmoSdk::IsCoolingDownOver()) << stored;
        EXPECT_EQ(PelmoSdk::GetCoolingDownTime(), "00:00") << stored;
    }
}

// Without the video service, the rewarded advert of the ad unit: asked for while none is loaded
// it is requested and the player told to wait; once loaded it is shown, and its reward arrives
// once however often the advert reports it.
TEST_F(PublisherTest, AVideoNotReadyIsRequestedAndTheLoadedOneRewardsOnce) {
    adverts->SetFill(AdvertKind::Video, false);
    adverts->SetFill(AdvertKind::Rewarded, false);
    PelmoSdk* sdk = StartSdk();
    int rewards = 0;
    {
        LogCapture log;
        sdk->ShowAd();
        EXPECT_TRUE(log.Contains("Unable to show ad. The ad placement zone default is not ready."));
    }
    sdk->ShowVideoAd([&] { ++rewards; });
    Frames(1);
    EXPECT_EQ(Toast(), PelmoSdk::kVideoNotReadyText);
    EXPECT_EQ(adverts->Shown(AdvertKind::Rewarded), 0);
    adverts->SetFill(AdvertKind::Rewarded, true);
    // The fill is back, but nothing is loaded yet, so this call only leads to a request; the next
    // call, some frames later, shows the advert.
    sdk->ShowVideoAd([&] { ++rewards; });
    Frames(3);
    ASSERT_TRUE(ads->IsRewardedLoaded());
    sdk->ShowVideoAd([&] { ++rewards; });
    Frames(3);
    EXPECT_EQ(adverts->Shown(AdvertKind::Rewarded), 1);
    // Three callbacks were handed over and one ran: those of the two calls that showed nothing are
    // not paid out along with the third.
    EXPECT_EQ(rewards, 1);
    // Repeats by hand the report that the finished advert has already made.
    ads->Report(AdvertEvent::RewardGranted);
    Frames(3);
    EXPECT_EQ(rewards, 1) << "one advert, one reward";
}

// The desktop's advert: a panel the player skips, or watches to the end and closes.
class DesktopAdvertTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        auto backend = std::make_unique<DesktopAdverts>();
        // The plain pointer is taken before the move, since the advert service owns the backend
        // from Boot on.
        desktop = backend.get();
        Boot(std::move(backend));
        ads->Initialize("test", true);
    }
    std::vector<AdvertOutcome> Show() {
        // The callback shares ownership of the list, so it can still add the outcome after this
        // method has returned. Tests read it through shown, which is replaced by each new Show;
        // the returned copy holds only what was there at once.
        auto results = std::make_shared<std::vector<AdvertOutcome>>();
        EXPECT_TRUE(ads->Show("", [results](AdvertOutcome o) { results->push_back(o); }));
        shown = results;
        return *results;
    }
    std::shared_ptr<std::vector<AdvertOutcome>> shown;
    DesktopAdverts* desktop = nullptr;
};

TEST_F(DesktopAdvertTest, SkippedEarlyFinishedWhenWatchedAndClosed) {
    Show();
    Frames(1);
    ASSERT_NE(desktop->SkipButton(), nullptr);
    EXPECT_FALSE(desktop->CloseButton()->IsInteractable()) << "it can't be closed before it has played";
    desktop->SkipButton()->Click();
    Frames(2);
    EXPECT_EQ(*shown, std::vector<AdvertOutcome>{AdvertOutcome::Skipped});
    EXPECT_FALSE(ads->IsShowing());

    Show();
    Frames(1);
    desktop->CloseButton()->Click();
    // Runs just past the video's length, so the same button that ignored the first click now
    // accepts one.
    runtime->StepSeconds(DesktopAdverts::kVideoSeconds + 0.2f, kFrame);
    EXPECT_TRUE(shown->empty()) << "closing before the end did nothing";
    ASSERT_TRUE(desktop->CloseButton()->IsInteractable());
    desktop->CloseButton()->Click();
    Frames(2);
    EXPECT_EQ(*shown, std::vector<AdvertOutcome>{AdvertOutcome::Finished});

    // Escape skips, and a scene change in between does not cut the advert short.
    Show();
    runtime->Scenes().Load("Test");
    Frames(3);
    EXPECT_TRUE(ads->IsShowing());
    script->Tap(script->Frame(), platform::Key::Escape);
    Frames(3);
    EXPECT_EQ(*shown, std::vector<AdvertOutcome>{AdvertOutcome::Skipped});
}

TEST_F(DesktopAdvertTest, AnInterstitialClosesAfterItsWaitAndSaysSo) {
    int closed = 0;
    ads->SetHandler(AdvertEvent::InterstitialClosed, [&] { ++closed; });
    ads->CreateInterstitial("unit");
    ads->RequestInterstitial();
    Frames(2);
    ASSERT_TRUE(ads->ShowInterstitial());
    Frames(1);
    // Unlike the video, an interstitial offers no skip button; it can only be waited out and
    // closed.
    EXPECT_EQ(desktop->SkipButton(), nullptr);
    runtime->StepSeconds(DesktopAdverts::kInterstitialSeconds + 0.2f, kFrame);
    desktop->CloseButton()->Click();
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->IsInterstitialLoaded()) << "used up; the next one is requested anew";
}

}  // namespace
}  // namespace publisher_test
