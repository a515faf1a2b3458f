/*
 * Checks the start of the menu scene: the defaults of a first run, the reload of the save whenever
 * the scene loads, and the camera's field of view for the screen's shape. State lives in two
 * places, the LocalPlayer singleton and the key-value store, and the tests change one to see what
 * the start does to the other. Globals, store and log capture have to be in place before the
 * start, because the start is what reads or writes them.
 */
#include "menu/MenuFixture.h"

#include "data/GameDataProperties.h"
#include "data/VehicleProperties.h"
#include "platform/core/FrameTime.h"
#include "platform/log/Log.h"
#include "scene/MenuGarageSet.h"
#include "ui/GarageSheet.h"
#include "vehicle/VehicleInputManager.h"

namespace menu_test {
namespace {

TEST_F(MenuScene, FirstRunDefaultsAndTheWelcomePageFiveFramesIn) {
    struct Row {
        bool lowMemory;
        BVKQuality quality;
        bool traffic;
        int qualityLevel;
    };
    for (const Row& row : {Row{false, BVKQuality::eAuto, true, 2}, Row{true, BVKQuality::eLow, false, 0}}) {
        SCOPED_TRACE(row.lowMemory ? "512 MB" : "plenty of memory");
        // Without the stored file each row is a first run; otherwise the second row would find the
        // save written by the first.
        std::filesystem::remove(storePath);
        BVKGlobals::Force512MB = row.lowMemory;
        platform::LogCapture log;
        Start();
        // The welcome page opens on the fifth frame after the manager's first.
        auto* manager = Find<MenuGameManager>();
        ASSERT_NE(manager, nullptr);
        Frames(1);
        // Counting begins after the one frame above, which is the manager's first. The limit of 20
        // frames keeps a page that never opens from hanging the test; the comparison below then
        // fails.
        const uint64_t first = FrameTime::FrameCount();
        while (!manager->Initialized() && FrameTime::FrameCount() < first + 20) Frames(1);
        EXPECT_EQ(FrameTime::FrameCount() - first, static_cast<uint64_t>(MenuGameManager::kFramesBeforeFirstPage));
        EXPECT_EQ(Active(), Welcome());
        EXPECT_TRUE(Welcome()->SheetVisible());
        EXPECT_TRUE(log.Contains("Unable to load saved data!"));

        LocalPlayer& player = LocalPlayer::Instance();
        EXPECT_EQ(player.Funds(), 100);
        EXPECT_EQ(player.Fuel, 100);
        EXPECT_EQ(player.VehicleID, 3);
        EXPECT_TRUE(player.IsItem(3));
        EXPECT_TRUE(player.RealGameplay);
        EXPECT_EQ(player.GameQuality, row.quality);
        EXPECT_EQ(player.Traffic, row.traffic);
        EXPECT_EQ(renderer->QualityLevel(), row.qualityLevel);
        // The defaults are written out during the first start already, without any change by the
        // player.
        EXPECT_TRUE(store->HasKey("save"));
        // What the page shows: the funds and the truck's fuel (100 of its 400 litres).
        EXPECT_EQ(Welcome()->Funds->Text(), "100");
        EXPECT_EQ(Welcome()->FuelLevel->Text(), "25%");
        // The truck on show is the player's own, made from its driving template.
        auto* garage = Find<GarageSheet>();
        ASSERT_TRUE(garage && garage->DisplayModel());
        EXPECT_EQ(garage->SpawnedId(), 3);
        EXPECT_FALSE(garage->DisplayController()->Enabled());
    }
}

TEST_F(MenuScene, EveryStartLoadsTheSaveAgain) {
    Open();
    LocalPlayer::Instance().VehicleID = 0;
    LocalPlayer::Instance().MusicVolume = 0.25f;
    LocalPlayer::Instance().Save(Find<GameDataProperties>());
    // Changed after saving, so memory holds 1 and the store 0.25. Getting 0.25 back shows that the
    // scene read the store and did not keep the singleton's value.
    LocalPlayer::Instance().MusicVolume = 1;
    // Back from a drive: the same process, the menu scene again.
    runtime->Scenes().Load(kMenuSceneName);
    Frames(10);
    EXPECT_FLOAT_EQ(LocalPlayer::Instance().MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(audio->GroupVolume(AudioGroup::Music), 0.25f);
    EXPECT_EQ(Find<GarageSheet>()->SpawnedId(), 0);
}

TEST_F(MenuScene, NearlySquareScreensWidenTheCamera) {
    // 1024 × 768 has a ratio of about 1.33 and gets the wider 75; 1280 × 720 has about 1.78 and
    // gets 55.
    const std::pair<Vec2, float> rows[] = {{{1024, 768}, 75.0f}, {{1280, 720}, 55.0f}};
    for (auto [size, fov] : rows) {
        // The old runtime is destroyed first, since assigning directly would build the new one
        // while the old one still exists.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // The store and the renderer are provided before the scene loads. The renderer carries the
        // screen size under test, and the in-memory store starts empty for each row.
        runtime->Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
        runtime->Provide<Renderer>(RendererFactory::Null(static_cast<int>(size.x), static_cast<int>(size.y)));
        RegisterGameScenes(*runtime);
        runtime->Scenes().Load(kMenuSceneName);
        runtime->StepFrames(2, kFrame);
        EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView(), fov) << size.x;
    }
}

}  // namespace
}  // namespace menu_test
