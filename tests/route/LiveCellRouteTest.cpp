#include <gtest/gtest.h>

#include "RouteGrid.h"
#include "ZR/ZRCell.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

using namespace route_test;

namespace {

constexpr auto kCargo = ZRDestinationType::ZRDestination3;
constexpr auto kFuel = ZRDestinationType::ZRDestination4;

// The searches as the world manager calls them: from a live spawn cell of the game at 0_0 and a
// waypoint in it. West of it (x + 1) a fuel station, east of it a cargo centre, two cells each.
class LiveCellRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        StartEmptyScene(runtime);
        table.Add("0_0", 31), table.Add("-1_0", 2), table.Add("1_0", 2);
        table.Add("-2_0", 25).destassets = std::vector<int32_t>{0};
        table.Add("2_0", 29).destassets = std::vector<int32_t>{0};
        search.Attach(table);
        platform::SceneObject* o =
            platform::Instantiate(ZRCellPrefabs::Make(*ZRCellTemplates::Find(31)), *runtime.Scenes().Active());
        spawn = o->GetComponent<ZRCell>();
        spawn->Initialize(0, 0, 0, 0, 0, 1, table.Find("0_0"));
    }
    // The waypoint after the entry of a side: the lane coming in through it.
    TrafficWaypoint* Lane(ZRDirection side) { return spawn->EntrySlots(side)[0]->DestinationAt(0); }

    platform::Runtime runtime;
    ZRCellTable table;
    ZRRouteSearch search;
    ZRCell* spawn = nullptr;
};

TEST_F(LiveCellRoutes, NearestDestinationFromTheLaneTheTruckIsOn) {
    struct Case {
        ZRDirection lane;
        ZRDestinationType type;
        const char* path;  // "" for none
    } cases[] = {
        {ZRWest, kCargo, "0_0_West->East -1_0_West->East -2_0_West-> ? "},
        {ZRWest, kFuel, ""},
        {ZREast, kFuel, "0_0_East->West 1_0_East->West 2_0_East-> ? "},
        {ZREast, kCargo, ""},
    };
    for (const Case& c : cases) {
        auto found = search.FindDestinationRoute(*spawn, Lane(c.lane), c.type, 2);
        EXPECT_EQ(found.empty() ? "" : Text(found[0]->path), c.path) << c.lane << " " << static_cast<int>(c.type);
    }
}

TEST_F(LiveCellRoutes, RouteToACell) {
    // Through any exit of the player's cell, as the job offers ask.
    ZRRouteSearch::Route offer = search.SetRouteTarget(2, 0, kZRAllSides, kCargo, *spawn);
    ASSERT_TRUE(offer);
    EXPECT_EQ(Text(offer->path), "0_0_ ? ->West 1_0_East->West 2_0_East-> ? ");
    EXPECT_FALSE(search.SetRouteTarget(0, 0, kZRAllSides, kCargo, *spawn));
    // From the lane: the fuel station lies behind the truck on a road without turns.
    ZRRouteSearch::Route behind = search.SetRouteTarget(2, 0, kZRAllSides, Lane(ZRWest), kFuel);
    ASSERT_TRUE(behind);
    EXPECT_FALSE(behind->HasPath());
    ZRRouteSearch::Route ahead = search.SetRouteTarget(-2, 0, kZRAllSides, Lane(ZRWest), kCargo);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(Text(ahead->path), "0_0_West->East -1_0_West->East -2_0_West-> ? ");
    EXPECT_EQ(Text(search.Replan(*spawn, Lane(ZREast), *offer)), "0_0_East->West 1_0_East->West 2_0_East-> ? ");
    std::vector<ZRPathData> next = search.GetAdjacentCells(*spawn, Lane(ZREast));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].ToString(), "1_0_East-> ? ");
    EXPECT_EQ(next[0].distance, 1);
}

TEST_F(LiveCellRoutes, TourLeavesWhereTheSpawnLaneLeads) {
    platform::Random::Shared().Seed(1);
    auto tour = search.BuildRoute(*spawn, Lane(ZRWest), 1, kCargo, 0);
    ASSERT_EQ(tour.size(), 1u);
    EXPECT_EQ(Text(tour[0]->path), "0_0_West->East -1_0_West->East -2_0_West-> ? ");
}

}  // namespace
