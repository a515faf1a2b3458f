#include <gtest/gtest.h>

#include <set>

#include "ZR/ZRCell.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRStreamingFocus.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "traffic/TrafficWalkGuard.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"
#include "support/GameWorld.h"

using namespace platform;

namespace {

// The game's map with the game's templates in a world manager, spawned where a new save starts.
class GameWorldDriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = &StartEmptyScene(runtime, "World");
        manager = AddGameWorld(*scene);
        runtime.Step(1.0f / 30);
        focus = scene->CreateObject("truck");
        ZRStreamingFocus::Set(focus);
    }
    void TearDown() override {
        ZRStreamingFocus::Clear(focus);
        ZRDestinationTable::Instance().Reset();
    }

    Runtime runtime;
    ZRManager* manager = nullptr;
    SceneObject* focus = nullptr;
};

}  // namespace

// A car that follows the lanes from the spawn point for several kilometres, choosing at random
// at every fork, always finds the next waypoint in a live cell: every lane of every cell it
// meets leads on into the neighbour's matching lane.
TEST_F(GameWorldDriveTest, LanesLeadOnFromTheSpawnAcrossTheMap) {
    EXPECT_GE(manager->Cells().Size(), 400u);
    EXPECT_FALSE(ZRDestinationTable::Instance().Name(0).empty());

    manager->InitializeSpawn("8_7", ZRWest);
    ASSERT_TRUE(manager->SpawnPoint());
    TrafficWaypoint* w = manager->SpawnWaypoint();
    ASSERT_TRUE(w);
    // Heading east on the spawn street.
    EXPECT_GT(glm::dot(w->Transf().Forward(), Vec3(0, 0, -1)), 0.9f);

    Random::Shared().Seed(11);
    float driven = 0;
    std::set<std::string> cells;
    TrafficWalkGuard guard(100000);
    while (driven < 6000 && guard.Step(w, driven)) {
        focus->GetTransform().SetPosition(w->Transf().Position());
        runtime.StepSeconds(0.6f);  // time for the cells around to come in
        TrafficWaypoint* next = w->GetNextWaypoint();
        ASSERT_TRUE(next) << "dead end at " << w->Object()->Name() << " in " << w->Object()->Parent()->Parent()->Name();
        ZRCell* cell = next->Object()->GetComponentInParent<ZRCell>();
        ASSERT_TRUE(cell && cell->Object()->ActiveInHierarchy());
        cells.insert(cell->GetKey());
        driven += glm::length(next->Transf().Position() - w->Transf().Position());
        w = next;
    }
    EXPECT_GE(driven, 6000.0f);
    EXPECT_GE(cells.size(), 20u);
}
