/*
 * Asks the manager for routes from the spawn waypoint to the nearest destinations of one type,
 * then sets, retargets and clears the current route. The scene is stepped a few frames first, so
 * that the manager, spawn cell and waypoint are there to be read.
 */
#include <gtest/gtest.h>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRDestinationType.h"
#include "ZR/ZRManager.h"
#include "platform/core/Runtime.h"
#include "platform/random/Random.h"
#include "scene/StreamingTestScene.h"

namespace {

// The manager's route entry points over the game's map, from the live spawn cell.
TEST(ManagerRouteTest, NearestCargoCentresFromTheSpawnBecomeTheRouteInTurn) {
    platform::Random::Shared().Seed(3);
    platform::Runtime runtime;
    RegisterStreamingTestScene(runtime.Scenes());
    runtime.Scenes().Load(kStreamingTestSceneName);
    runtime.StepFrames(3);
    ZRManager* manager = ZRManager::Instance();
    ASSERT_NE(manager, nullptr);
    TrafficWaypoint* wp = manager->SpawnWaypoint();
    ASSERT_NE(wp, nullptr);
    ZRCell* spawn = manager->Cells().Find(manager->SpawnCell)->cell.Get();
    ASSERT_NE(spawn, nullptr);

    auto routes = manager->FindDestinationRoute(spawn, wp, ZRDestinationType::ZRDestination3, 3);
    ASSERT_EQ(routes.size(), 3u);
    // Equal lengths are allowed, as two destinations can be equally far.
    for (size_t i = 1; i < routes.size(); ++i) EXPECT_LE(routes[i - 1]->Length(), routes[i]->Length());

    manager->SetRoute(routes[0]);
    EXPECT_EQ(manager->RouteTarget(), routes[0]);
    struct Row {
        int32_t index;
        bool accepted;
        int32_t indexAfter;
    };
    // With a single route set, 0 is the only valid index. A refused index, past the end or
    // negative, leaves the current one as it was.
    for (Row row : {Row{0, true, 0}, Row{1, false, 0}, Row{-1, false, 0}}) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(manager->SetRouteTarget(row.index), row.accepted);
        EXPECT_EQ(manager->RouteIndex(), row.indexAfter);
    }
    manager->ClearRoute();
    EXPECT_TRUE(manager->Route().empty());
    EXPECT_EQ(manager->RouteTarget(), nullptr);
    // Once the route is cleared even index 0 is refused.
    EXPECT_FALSE(manager->SetRouteTarget(0));
}

}  // namespace
