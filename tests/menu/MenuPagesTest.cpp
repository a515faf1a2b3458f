/*
 * Checks how the menu moves between its pages: by camera flight, directly, by a queued request and
 * by keyboard. A click makes the target page active at once, but on a flight the old page stays on
 * screen until the camera lands, so the tests step time before they look at visibility or the
 * camera pose. Requests made during a flight are either refused or, through AutoActivateSheet,
 * kept until it is over. The last test checks that an open message box takes the keys away from
 * the page beneath it.
 */
#include "menu/MenuFixture.h"

#include "data/APIResponse.h"
#include "platform/paths/PathAnimator.h"
#include "platform/ui/UiKeyNavigator.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "platform/ui/AlphaTween.h"
#include "scene/MenuCameraPaths.h"
#include "scene/MenuGarageSet.h"
#include "ui/ControlsSheet.h"
#include "ui/GarageSheet.h"
#include "ui/OptionsSheet.h"

namespace menu_test {
namespace {

// Compares with tolerances, 0.05 in position and 1.0 in angle, because a camera that has flown
// along a path need not end on the exact floating-point pose.
void ExpectAt(Camera* camera, const MenuGarageSet::Pose& pose) {
    ASSERT_NE(camera, nullptr);
    Vec3 p = camera->GetTransform().Position();
    EXPECT_NEAR(glm::length(p - pose.position), 0, 0.05f);
    EXPECT_LT(QuatAngle(camera->GetTransform().Rotation(), pose.Rotation()), 1.0f);
}

TEST_F(MenuScene, TheGarageIsAFlightAwayAndRequestsDuringItAreRefused) {
    Open();
    Sheet_913_manager* flights = Sheet_913_manager::Instance();
    ASSERT_NE(flights, nullptr);
    auto* garage = Find<GarageSheet>();
    Click("Garage");
    // The camera flies; the welcome page stays until it lands.
    EXPECT_EQ(flights->CurrentSheet_, Sheet::Garage);
    // The active page and CurrentSheet_ already name the destination here, so neither tells
    // whether the camera has arrived; IsPlaying and Switching do.
    EXPECT_TRUE(flights->ExamplePath->IsPlaying());
    EXPECT_EQ(Active(), garage);
    EXPECT_TRUE(Welcome()->Objs.front()->ActiveSelf());
    EXPECT_TRUE(Sheets()->Switching());

    // Options asked for in the flight: refused, and the camera goes on to the garage.
    Seconds(0.5f);
    Click("Options");
    EXPECT_EQ(Active(), garage);
    EXPECT_EQ(flights->CurrentSheet_, Sheet::Garage);
    // None shows that the request was dropped, not queued to run after the landing.
    EXPECT_EQ(flights->NextSheet_, Sheet::None);

    // Half a second of the flight has already passed, so waiting its full length leaves that much
    // to spare. The flight home below has no such head start and adds 0.2 seconds instead.
    Seconds(MenuCameraPaths::kWelcomeToGarageSeconds);
    EXPECT_FALSE(Sheets()->Switching());
    EXPECT_FALSE(Welcome()->Objs.front()->ActiveSelf());
    EXPECT_TRUE(garage->SheetVisible());
    ExpectAt(MenuCamera(), MenuGarageSet::kGarage);

    // Escape is the page's back button: the flight home in reverse.
    Key(platform::Key::Escape);
    EXPECT_EQ(flights->CurrentSheet_, Sheet::Welcome);
    Seconds(MenuCameraPaths::kWelcomeToGarageSeconds + 0.2f);
    EXPECT_TRUE(Welcome()->SheetVisible());
    EXPECT_FALSE(garage->Objs.front()->ActiveSelf());
    ExpectAt(MenuCamera(), MenuGarageSet::kWelcome);
}

TEST_F(MenuScene, OptionsAndControlsOpenWithoutAFlight) {
    Open();
    auto* options = Find<OptionsSheet>();
    Click("Options");
    // No time is stepped between the click and these checks, so a page that needed a flight would
    // fail them.
    EXPECT_EQ(Active(), options);
    EXPECT_TRUE(options->SheetVisible());
    EXPECT_EQ(Sheet_913_manager::Instance()->CurrentSheet_, Sheet::Option);
    ExpectAt(MenuCamera(), MenuGarageSet::kWelcome);
    Click("BackButton");
    EXPECT_EQ(Active(), Welcome());
    EXPECT_EQ(Sheet_913_manager::Instance()->CurrentSheet_, Sheet::Welcome);

    // No delivery yet: the drive starts on the controls page, behind the black overlay.
    auto* controls = Find<ControlsSheet>();
    Click("Drive");
    EXPECT_EQ(Active(), controls);
    EXPECT_TRUE(controls->SheetVisible());
    EXPECT_FALSE(Sheets()->BlackOverlay->Object()->ActiveSelf());
    Key(platform::Key::Escape);
    EXPECT_EQ(Active(), Welcome());
    ExpectAt(MenuCamera(), MenuGarageSet::kWelcome);
}

TEST_F(MenuScene, AnAutomaticSwitchWaitsForTheRunningOne) {
    Open();
    auto* options = Find<OptionsSheet>();
    auto* garage = Find<GarageSheet>();
    Click("Garage");
    // The two calls differ on purpose: ActivateSheet returns false and its request is lost, while
    // AutoActivateSheet holds the page back until the garage has opened.
    EXPECT_FALSE(Sheets()->ActivateSheet(options, false, 0));
    Sheets()->AutoActivateSheet(options);
    EXPECT_EQ(Active(), garage);
    Seconds(MenuCameraPaths::kWelcomeToGarageSeconds + 0.1f);
    // Right after the garage's fade-in, the waiting page.
    EXPECT_EQ(Active(), options);
    EXPECT_TRUE(Sheets()->ActivateSheet(options, true, 5));  // already active: nothing to do
    EXPECT_FALSE(Sheets()->Switching());
}

TEST_F(MenuScene, TheKeyboardReachesThePages) {
    Open();
    Key(platform::Key::Down);  // shows where the keys are: on DRIVE
    // The first Down only shows the highlight. These three move it from DRIVE past LEVELS and
    // GARAGE to OPTIONS.
    for (int i = 0; i < 3; ++i) Key(platform::Key::Down);
    Key(platform::Key::Return);
    EXPECT_EQ(Active(), Find<OptionsSheet>());
    Key(platform::Key::Escape);
    EXPECT_EQ(Active(), Welcome());
    Key(platform::Key::Up);  // the highlight comes back on OPTIONS
    // The first Up only brought the highlight back; this one moves it from OPTIONS to GARAGE.
    Key(platform::Key::Up);
    Key(platform::Key::Return);
    EXPECT_EQ(Active(), Find<GarageSheet>());
    Seconds(MenuCameraPaths::kWelcomeToGarageSeconds + 0.1f);
    EXPECT_TRUE(Find<GarageSheet>()->SheetVisible());
}

TEST_F(MenuScene, AMessageBoxKeepsTheKeysFromThePage) {
    Open();
    platform::JsonValue failed = platform::JsonValue::MakeDict();
    failed.Set("status", "error");
    failed.Set("error", "HTTP Error");
    Welcome()->IntroduceCallback(APIResponse(failed));
    Frames(2);
    // This navigator belongs to the welcome page, not to the box, so its highlight tells whether a
    // key got through to the page.
    auto* keys = Welcome()->Objs.front()->GetComponent<UiKeyNavigator>();
    SceneObject* box = MessageManager::Instance()->Message->Object();
    ASSERT_TRUE(box->ActiveInHierarchy());
    Key(platform::Key::Down);
    EXPECT_FALSE(keys->HighlightShown());
    Key(platform::Key::Return);  // the box's OK
    Seconds(1);
    EXPECT_FALSE(box->ActiveInHierarchy());
    // The same key that had no effect on the page before now shows its highlight. That the welcome
    // page is still active shows that Return pressed no button there.
    Key(platform::Key::Down);
    EXPECT_TRUE(keys->HighlightShown());
    EXPECT_EQ(Active(), Welcome());
}

}  // namespace
}  // namespace menu_test
