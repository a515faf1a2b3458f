#include <gtest/gtest.h>

#include <algorithm>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRLandscape.h"
#include "ZR/ZRLandscapeHeights.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRStreamingFocus.h"
#include "ZR/templates/ZRCellGeometry.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "support/EmptyScene.h"
#include "support/GameWorld.h"

using namespace platform;

namespace {

// The game's map in a world manager with the land round it, the world origin on the pass.
class LandscapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = &StartEmptyScene(runtime, "World");
        PhysicsWorld::Require(runtime);
        manager = AddGameWorld(*scene);
        land = scene->CreateObject("Landscape")->AddComponent<ZRLandscape>();
        focus = scene->CreateObject("truck");
        ZRStreamingFocus::Set(focus);
        runtime.Step(1.0f / 30);
    }
    void TearDown() override {
        ZRStreamingFocus::Clear(focus);
        ZRDestinationTable::Instance().Reset();
    }

    // Looking straight down at points across every live cell, the first ground met is the cell's
    // own: the land stays under the roads.
    void ExpectRoadsOnTop() {
        QueryFilter ground;
        ground.layers = LayerBit(ZRCellGeometry::kGroundLayer) | LayerBit(ZRLandscape::kLandLayer);
        int cells = 0;
        for (const Ref<ZRCell>& live : manager->VisibleCells()) {
            ZRCell* cell = live.Get();
            if (!cell) continue;
            ++cells;
            const Vec3 c = cell->Transf().Position();
            for (float dx : {-50.0f, -25.0f, 0.0f, 25.0f, 50.0f})
                for (float dz : {-50.0f, -25.0f, 0.0f, 25.0f, 50.0f}) {
                    RayHit hit;
                    ASSERT_TRUE(PhysicsWorld::Find()->Raycast(c + Vec3(dx, 200, dz), Vec3(0, -1, 0), 400, hit, ground));
                    EXPECT_TRUE(hit.object->GetComponentInParent<ZRCell>() == cell)
                        << cell->GetKey() << " at " << dx << "," << dz << ": " << hit.object->Name();
                }
        }
        EXPECT_GE(cells, 3);
    }

    Runtime runtime;
    ZRManager* manager = nullptr;
    ZRLandscape* land = nullptr;
    SceneObject* focus = nullptr;
};

}  // namespace

// The land is built from the map under every road cell and moves with the world origin, so the
// streamed cells always lie on top of it: on the pass, in Hohenfels up in the hills and back in
// the valley after an origin shift.
TEST_F(LandscapeTest, TheRoadsLieOnTheLandWhereverTheOriginIs) {
    ASSERT_TRUE(land->Built());
    for (const char* key : {"22_33", "30_35", "8_7"}) {
        SCOPED_TRACE(key);
        int32_t x = 0, y = 0;
        ASSERT_TRUE(ZRParseCellKey(key, x, y));
        manager->SetWorldOrigin(x, y);
        manager->GetCell(x, y, 0, -1, ZREast, nullptr);
        focus->GetTransform().SetPosition(Vec3(0, 0, 0));
        runtime.StepSeconds(2.5f, 1.0f / 30);  // the neighbours come in
        ExpectRoadsOnTop();
    }
}

// Away from the roads the land follows their heights and rolls in hills; it reaches up to the
// pass and stays near the valley floor by the towns down there.
TEST(ZRLandscapeHeights, TheLandRisesWithTheRoadsAroundIt) {
    ZRMap map;
    ASSERT_TRUE(ZRMapReader::Read("map", map));
    const ZRLandscapeHeights heights(map.cells);
    ASSERT_FALSE(heights.Empty());
    auto at = [&](float cx, float cy) {
        const int i = static_cast<int>((cx - heights.X0() + 0.5f) * ZRLandscapeHeights::kPerCell);
        const int j = static_cast<int>((cy - heights.Y0() + 0.5f) * ZRLandscapeHeights::kPerCell);
        return heights.At(std::clamp(i, 0, heights.PointsX() - 1), std::clamp(j, 0, heights.PointsY() - 1));
    };
    float highest = -1e9f, lowest = 1e9f;
    for (int j = 0; j < heights.PointsY(); ++j)
        for (int i = 0; i < heights.PointsX(); ++i) {
            highest = std::max(highest, heights.At(i, j));
            lowest = std::min(lowest, heights.At(i, j));
        }
    EXPECT_GE(highest, 30.0f);
    EXPECT_GE(lowest, -1.0f);
    // Beside the crest of the pass (30 m) and by Kellerbach's streets (0 m), a cell off the road.
    EXPECT_GT(at(20, 35.5f), 20.0f);
    EXPECT_LT(at(8, 8), 5.0f);
}

// Whichever way a truck leaves the roads, it meets a wall where the land ends, never the void
// beyond it; and the land reaches right up to the wall.
TEST_F(LandscapeTest, TheLandEndsAtAWallOnEverySide) {
    ASSERT_TRUE(land->Built());
    QueryFilter solid;
    solid.layers = LayerBit(ZRLandscape::kLandLayer);
    const float kCell = 108;
    const Vec3 middle((22 - manager->WorldY()) * kCell, 100, (22 - manager->WorldX()) * kCell);
    for (const Vec3& way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        SCOPED_TRACE(testing::Message() << way.x << "," << way.z);
        RayHit wall;
        ASSERT_TRUE(PhysicsWorld::Find()->Raycast(middle, way, 20000, wall, solid));
        EXPECT_EQ(wall.object->Name().rfind("Edge", 0), 0u) << wall.object->Name();
        RayHit ground;
        EXPECT_TRUE(PhysicsWorld::Find()->Raycast(wall.point - way * 2.0f, Vec3(0, -1, 0), 400, ground, solid))
            << "land right up to the wall";
    }
}
