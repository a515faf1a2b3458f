// The rate prompt in the real menu: a player with five deliveries who has not rated is asked
// after the server introduction; each answer runs once.
#include "menu/MenuFixture.h"

#include "data/APIManager.h"
#include "data/APIResponse.h"
#include "ui/RateUI.h"

namespace menu_test {
namespace {

class RateDialog : public MenuScene {
protected:
    void Ask() {
        Open();
        rate = Welcome()->Rate.Get();
        ASSERT_NE(rate, nullptr);
        api = Find<APIManager>();
        LocalPlayer::Instance().Rated = false;
        platform::JsonValue answer = platform::JsonValue::MakeDict();
        answer.Set("status", "ok");
        answer.Set("jobs", 5);
        answer.Set("advalue", 70);
        Welcome()->IntroduceCallback(APIResponse(answer));
        Frames(10);  // faded in
    }
    RateUI* rate = nullptr;
    APIManager* api = nullptr;
};

TEST_F(RateDialog, PromisesThreeAdvertsWorthAndRatesOnce) {
    Ask();
    ASSERT_TRUE(rate->IsOpen());
    EXPECT_EQ(rate->Description->Text(), "Like the game? Please rate us and get $210 in game funds!");
    const int32_t before = APIManager::RequestCount();
    // RATE US has the focus: Enter rates; the second press lands while it fades out.
    Key(platform::Key::Return);
    rate->OkButton->Click();
    rate->CancelButton->Click();
    EXPECT_EQ(api->LastRequest()->Url(), "/rate/");
    EXPECT_EQ(APIManager::RequestCount(), before + 1);
    EXPECT_FALSE(LocalPlayer::Instance().Rated);  // settled by the server's answer, not by asking
    Seconds(1);
    EXPECT_FALSE(rate->Object()->ActiveSelf());
    EXPECT_TRUE(Welcome()->SheetVisible());
}

TEST_F(RateDialog, NoThanksSettlesItForGood) {
    Ask();
    Key(platform::Key::Right);
    EXPECT_EQ(rate->FocusedButton(), 1);
    Key(platform::Key::Return);
    EXPECT_TRUE(LocalPlayer::Instance().Rated);
    Seconds(1);
    // The save holds it: the next run does not ask again.
    Start();
    for (int i = 0; i < 20 && !Welcome()->SheetVisible(); ++i) Frames(1);
    EXPECT_TRUE(LocalPlayer::Instance().Rated);
}

TEST_F(RateDialog, ReadableOnScreen) {
    Ask();
    // Inside the 1280 x 720 screen, the promise on one or two lines clear of the buttons.
    auto bounds = [](UiLabel* label) {
        auto c = label->RootCorners();
        return std::pair<Vec2, Vec2>(glm::min(c[0], c[2]), glm::max(c[0], c[2]));
    };
    auto [textLo, textHi] = bounds(rate->Description.Get());
    auto [okLo, okHi] = bounds(rate->OkButton->ChildLabel());
    EXPECT_GT(textLo.x, -640);
    EXPECT_LT(textHi.x, 640);
    EXPECT_GT(textLo.y, okHi.y);
}

}  // namespace
}  // namespace menu_test
