/*
 * Brings up the menu scene on an in-memory store, checks what a first run leaves behind, and
 * follows the Drive button into the driving scene. The fixture's constructor does the loading, so
 * a test begins with the menu already live. LocalPlayer and BVKGlobals outlive a runtime and are
 * therefore reset before and after each test.
 */
#include <gtest/gtest.h>

#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiButton.h"
#include "scene/BVKGlobals.h"
#include "scene/GameScenes.h"
#include "scene/LevelLoaderScene.h"
#include "scene/MenuScene.h"

namespace {

class StandInMenuTest : public ::testing::Test {
protected:
    StandInMenuTest() {
        LocalPlayer::ResetInstance();
        BVKGlobals::Reset();
        // The store has to be in place before the menu loads, because the first run saves during
        // these opening frames.
        store = &runtime.Provide<platform::KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
        RegisterGameScenes(runtime);
        runtime.Scenes().Load(kMenuSceneName);
        runtime.StepFrames(2);
    }
    ~StandInMenuTest() override {
        LocalPlayer::ResetInstance();
        BVKGlobals::Reset();
    }
    platform::Runtime runtime;
    platform::KeyValueStore* store = nullptr;
};

TEST_F(StandInMenuTest, FirstRunOwnsTheDefaultTruckAndSaves) {
    EXPECT_TRUE(LocalPlayer::Instance().IsItem(3));
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 3);
    EXPECT_TRUE(store->HasKey("save"));
}

TEST_F(StandInMenuTest, DriveGoesThroughTheLoaderIntoTheDrivingScene) {
    platform::SceneObject* drive = runtime.Scenes().FindObject("Drive");
    ASSERT_NE(drive, nullptr);
    drive->GetComponent<platform::UiButton>()->Click();
    runtime.StepFrames(1);
    EXPECT_EQ(runtime.Scenes().Active()->Name(), kLevelLoaderSceneName);
    EXPECT_TRUE(LocalPlayer::Instance().RealGameplay);
    // Two seconds cover the loader's initial delay and the load itself.
    runtime.StepSeconds(2);
    EXPECT_EQ(runtime.Scenes().Active()->Name(), "ZR_World");
}

}  // namespace
