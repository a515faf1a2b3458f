/*
 * Follows the Drive button from the menu through the loader scene into the world, and checks which
 * of the player's settings take hold there. A first drive stops at the controls page, while one
 * with a delivery on record goes straight to the loader. Settings are written to LocalPlayer after
 * Open, which replaces that object, and before the click that starts the drive. The world is ready
 * for checks once its manager has a truck.
 */
#include "menu/MenuFixture.h"

#include "platform/ui/UiToggle.h"
#include "platform/ui/VolumeTween.h"
#include "scene/BVKGameManager.h"
#include "scene/LevelLoaderScene.h"
#include "scene/WorldScene.h"
#include "ui/ControlsSheet.h"
#include "vehicle/PlayerInput.h"
#include "vehicle/VehicleInputManager.h"

namespace menu_test {
namespace {

class Drive : public MenuScene {
protected:
    // Null while no manager exists or the current one is of another type, as on the way from the
    // menu; the wait below relies on that to keep stepping.
    BVKGameManager* Manager() const { return dynamic_cast<BVKGameManager*>(GameManager::Instance()); }
    // Steps through the loader into the drive, until the truck stands there.
    VehicleInputManager* WaitForTruck() {
        for (int i = 0; i < 300 && !(Manager() && Manager()->VIM()); ++i) Frames(1);
        return Manager() ? Manager()->VIM() : nullptr;
    }
};

TEST_F(Drive, TheFirstDriveGoesThroughTheControlsPageWithItsChoices) {
    Open();
    LocalPlayer::Instance().GameQuality = BVKQuality::eLow;
    Click("Drive");
    auto* controls = Find<ControlsSheet>();
    ASSERT_EQ(Active(), controls);
    EXPECT_EQ(controls->SteeringLbl->Text(), "Tilt");
    EXPECT_EQ(controls->GearboxLbl->Text(), "Automatic");
    // The toggles are clicked directly, because Click() works on a UiButton only.
    runtime->Scenes().FindObject("Steering1")->GetComponent<UiToggle>()->OnPointerClick({});
    runtime->Scenes().FindObject("Gearbox2")->GetComponent<UiToggle>()->OnPointerClick({});
    EXPECT_EQ(controls->SteeringLbl->Text(), "Buttons");
    EXPECT_EQ(controls->GearboxLbl->Text(), "Manual");

    Click("Start");
    EXPECT_EQ(SceneName(), kLevelLoaderSceneName);
    EXPECT_EQ(BVKGlobals::NextLevelName, kWorldSceneName);
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(SceneName(), kWorldSceneName);
    // The choices hold in the drive: the buttons variant, the manual gearbox, the short view.
    EXPECT_EQ(truck->Input(), Manager()->PlayerInputs[1].Get());
    EXPECT_FALSE(truck->GetDrivetrain().Automatic());
    EXPECT_EQ(Manager()->MainCamera->FarClip(), BVKGameManager::kLowQualityFarClip);
    // And they were saved on the way.
    Start();
    Frames(1);
    EXPECT_EQ(LocalPlayer::Instance().InputMode, InputMode::eButtons);
    EXPECT_EQ(LocalPlayer::Instance().Gearbox, GearboxType::eManual);
}

TEST_F(Drive, LaterDrivesStartAtOnceAndTheMusicFades) {
    Open();
    LocalPlayer::Instance().Jobs = 1;
    auto* music = runtime->Scenes().FindObject("_GameManager_")->GetComponent<VolumeTween>();
    ASSERT_NE(music, nullptr);
    // Clicks without the fixture's Click(), which would also run a frame; by then the loader has
    // replaced the menu and the fade could not be seen.
    runtime->Scenes().FindObject("Drive")->GetComponent<UiButton>()->Click();
    // The page that leaves is shown and fades the music out; the loader follows at the frame's end.
    EXPECT_FALSE(music->PlaysForward());
    EXPECT_TRUE(music->Enabled());
    Frames(1);
    EXPECT_EQ(SceneName(), kLevelLoaderSceneName);
    ASSERT_NE(WaitForTruck(), nullptr);
    // The quality was not lowered here, so the camera keeps the long view.
    EXPECT_EQ(Manager()->MainCamera->FarClip(), BVKGameManager::kFarClip);
}

TEST_F(Drive, ExitQuitsTheGame) {
    Open();
    Click("Exit");
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(Drive, TheTrafficOptionLoadsOrSkipsTheTrafficScene) {
    for (bool traffic : {true, false}) {
        SCOPED_TRACE(traffic ? "traffic on" : "traffic off");
        Open();
        // Registered after Open in each round, because every start builds a new runtime with its
        // own scenes.
        runtime->Scenes().Register("TestTraffic", [](Scene& s) { s.CreateObject("cars"); });
        LocalPlayer::Instance().Jobs = 1;
        LocalPlayer::Instance().Traffic = traffic;
        Click("Drive");
        // The drive names its traffic scene before the world is ready.
        for (int i = 0; i < 300 && !Manager(); ++i) Frames(1);
        ASSERT_NE(Manager(), nullptr);
        Manager()->TrafficLevel = "TestTraffic";
        ASSERT_NE(WaitForTruck(), nullptr);
        // Leaves time for the traffic scene to load, so that its absence in the second round means
        // it was skipped and not merely late.
        Frames(10);
        EXPECT_EQ(runtime->Scenes().Find("TestTraffic") != nullptr, traffic);
    }
}

}  // namespace
}  // namespace menu_test
