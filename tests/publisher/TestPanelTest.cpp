/*
 * Drives the on-screen test panel with scripted mouse clicks and reads the outcome from the toast
 * and the advert counts; a second test calls the static relays directly. Clicks are queued for
 * coming frames, so a press has no effect until Frames() runs.
 */
#include <imgui.h>

#include "PublisherFixture.h"
#include "platform/gui/ImmediateGui.h"
#include "publisher/StaticInterop.h"
#include "publisher/TestSdk.h"

namespace publisher_test {
namespace {

// Clicks the panel's buttons where they are drawn: 300 × 50 at x 10, rows from y 10 (GUI space,
// y down).
class TestPanel : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        runtime->Provide<ImmediateGui>(std::make_unique<ImmediateGui>());
        panel = scene->CreateObject("TestSdk")->AddComponent<TestSdk>();
        Frames(2);
    }
    void Press(int row) {
        // Mouse pixels count up from the bottom of a 720-high screen, so the row's centre is
        // flipped: a row at GUI y 10 gives 720 - (10 + 25) = 685, at x 10 + 150 = 160.
        const Vec2 pixel(TestSdk::kLeft + TestSdk::kButtonWidth / 2, 720 - (TestSdk::kRows[row] + TestSdk::kButtonHeight / 2));
        // Move, press and release fall on successive frames, and the five frames run below leave
        // time for the result.
        int f = script->Frame();
        script->MouseMove(f, pixel);
        script->MouseButtonDown(f + 1, MouseButton::Left);
        script->MouseButtonUp(f + 2, MouseButton::Left);
        Frames(5);
    }
    TestSdk* panel = nullptr;
};

TEST_F(TestPanel, ItsButtonsToastAndShowAnInterstitial) {
    Press(3);
    EXPECT_EQ(Toast(), "dddd");
    toasts->CancelActiveMessage(true);
    Press(0);
    EXPECT_EQ(Toast(), "5555") << "the advert services are there";
    Press(1);
    Frames(3);
    EXPECT_EQ(adverts->Shown(AdvertKind::Interstitial), 1);
    Press(2);
    EXPECT_EQ(adverts->Shown(AdvertKind::Interstitial), 1) << "Toast3 does nothing";
}

// The slots are static and outlive the test while the lambdas refer to its locals, so both groups
// are cleared before it ends.
TEST(StaticInteropTest, RelaysRunTheirSlotsAndClearingEmptiesThem) {
    int banner = 0, main = 0;
    StaticInterop::_onBannerAdClosed = [&] { ++banner; };
    StaticInterop::_onMainAdNavigated = [&] { ++main; };
    StaticInterop::HandleBannerClosed(nullptr, nullptr);
    StaticInterop::HandleInterstitialLeftApplication(nullptr, nullptr);
    StaticInterop::HandleInterstitialLoaded(nullptr, nullptr);  // an empty slot: nothing
    EXPECT_EQ(banner, 1);
    EXPECT_EQ(main, 1);
    StaticInterop::CallShowMainAd();
    StaticInterop::CallOpenFacebookProfile();
    StaticInterop::ClearBannerAds();
    StaticInterop::ClearMainAds();
    StaticInterop::OnBannerAdClosed();
    StaticInterop::OnMainAdNavigated();
    EXPECT_EQ(banner, 1);
    EXPECT_EQ(main, 1);
}

}  // namespace
}  // namespace publisher_test
