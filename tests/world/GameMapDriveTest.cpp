/*
 * Drives two kilometres over the streamed game map and checks on each frame that the cell under
 * the player is live and that no visible cell lies past the release distance. Halfway it moves the
 * world origin, after which both checks must still hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "scene/StandInDriver.h"
#include "scene/StreamingTestScene.h"

using platform::Vec3;

namespace {

// The streaming test scene as the executable shows it: the game's map and templates, the
// stand-in driving from the map's spawn cell at 90 km/h, the world moved to the player's cell
// halfway as a fade cycle does.
TEST(GameMapDriveTest, TwoKilometresFromTheSpawnWithThePlayersCellAlwaysLive) {
    platform::Random::Shared().Seed(3);
    platform::Runtime runtime;
    RegisterStreamingTestScene(runtime.Scenes());
    runtime.Scenes().Load(kStreamingTestSceneName);
    StandInDriver* driver = nullptr;
    for (int i = 0; i < 5 && !(driver && driver->Current()); ++i) {
        runtime.Step(1.0f / 30.0f);
        driver = runtime.Scenes().FindComponent<StandInDriver>();
    }
    ZRManager* manager = ZRManager::Instance();
    ASSERT_TRUE(manager && driver && driver->Current()) << "the world is ready and the stand-in on the spawn";
    ASSERT_GE(manager->Cells().Size(), 400u);
    platform::Transform& player = driver->GetTransform();

    size_t mostLive = 0;
    bool shifted = false;
    int frames = 0;
    // At 25 m/s the 2000 m take about 80 s. The 3600 frames allow 120 s, so a stuck driver ends
    // the loop instead of hanging it.
    while (driver->Travelled() < 2000.0 && frames < 30 * 120) {
        runtime.Step(1.0f / 30.0f);
        ++frames;
        Vec3 p = player.Position();
        // Cells are centred on multiples of 108, hence the rounding: z = 60 belongs to the next
        // cell, z = 50 does not. WorldX and WorldY turn the result into map coordinates.
        int gx = static_cast<int>(std::lround(p.z / 108.0f)) + manager->WorldX();
        int gy = static_cast<int>(std::lround(p.x / 108.0f)) + manager->WorldY();
        ZRCellData* under = manager->Cells().Find(ZRCellKey(gx, gy));
        ASSERT_TRUE(under && under->cell) << "frame " << frames << ": the cell under the player " << gx << "_" << gy;
        for (auto& c : manager->VisibleCells()) {
            Vec3 o = c->Transf().Position();
            ASSERT_LE((o.x - p.x) * (o.x - p.x) + (o.z - p.z) * (o.z - p.z), ZRCell::kReleaseDistanceSq)
                << "frame " << frames << ": " << c->GetKey() << " stayed live";
        }
        mostLive = std::max(mostLive, manager->VisibleCells().size());
        if (!shifted && driver->Travelled() > 1000.0) {
            shifted = true;
            // SetWorldOrigin returns the shift it gave the cells; the player takes the same one
            // and so keeps its place on the road.
            player.SetPosition(p + manager->SetWorldOrigin(gx, gy));
        }
    }
    EXPECT_GE(driver->Travelled(), 2000.0);
    EXPECT_EQ(driver->WaitingSteps(), 0) << "every lane ahead was linked before the stand-in got there";
    EXPECT_LE(mostLive, 16u);
    ZRDestinationTable::Instance().Reset();
}

}  // namespace
