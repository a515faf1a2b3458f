/*
 * Checks which sides a cell can be left through once it is entered from a given side, and how a
 * waypoint is matched to the entry and the exit of its lane. The table cases turn hand-written
 * lane lists into a ZRLaneGraph and compare the side set that CrossFrom returns. The live cases
 * build cell objects from templates in an empty scene and expect them to answer as the plain
 * descriptions do. The fixture's SetUp has to run before Make, which places its cells in the scene
 * stored there.
 */
#include <gtest/gtest.h>

#include "RouteGrid.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellCrossing.h"
#include "ZR/ZRLaneWalk.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

using namespace route_test;

namespace {

struct CrossingCase {
    // Becomes part of the test's name through the generator below, so gtest needs it unique within
    // the table and made of letters, digits or underscores.
    const char* name;
    std::vector<std::string> lanes;
    char entry;
    // Empty when no lane leads on: in OneWayAgainstTheLane the lanes NS, WE and EW give the south
    // side no entry at all.
    const char* reachable;
};

// gtest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class CrossingTable : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(CrossingTable, EntrySideReachesTheseExits) {
    const CrossingCase& c = GetParam();
    ZRCellCrossing crossing(ZRLaneGraph::FromTemplate(Lanes(1, c.lanes)));
    // The whole set is compared, so an exit too many fails like a missing one. In
    // TurnBackNeverCounts the north entry links to a north and a south exit, yet only S may come
    // back.
    EXPECT_EQ(crossing.CrossFrom(Side(c.entry)), Sides(c.reachable));
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, CrossingTable,
    ::testing::Values(CrossingCase{"TwoWayNorthbound", {"NS", "SN"}, 'S', "N"},
                      CrossingCase{"TwoWaySouthbound", {"NS", "SN"}, 'N', "S"},
                      CrossingCase{"OneWayWithTheLane", {"NS"}, 'N', "S"},
                      CrossingCase{"OneWayAgainstTheLane", {"NS", "WE", "EW"}, 'S', ""},
                      CrossingCase{"TurnBackNeverCounts", {"NN", "NS"}, 'N', "S"},
                      CrossingCase{"OnlyTheTurnsThereAre", {"SE", "WE", "EW", "WS", "ES"}, 'S', "E"},
                      CrossingCase{"NotAnExitSide", {"NS", "SN"}, 'W', ""},
                      CrossingCase{"NoSide", {"NS", "SN"}, ' ', ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Entry waypoint 0 of the north side branches to an exit of the south side (1) and to a
// waypoint of another cell (2); the walk gives up on the lane at the first destination outside.
TEST(CrossingTable, ALaneWhoseFirstDestinationLeavesTheCellIsGivenUp) {
    for (bool outsideFirst : {true, false}) {
        ZRLaneGraph g;
        g.exits = ZRNorth | ZRSouth;
        g.nodes.resize(3);
        g.nodes[2].inside = false;
        // Only the link order differs: with 2 first the walk meets the outside waypoint and yields
        // 0, with 1 first it has the south exit before it gets there.
        g.nodes[0].next = outsideFirst ? std::vector<int32_t>{2, 1} : std::vector<int32_t>{1, 2};
        g.entries[0] = {0};
        g.exitLanes[1] = {1};
        EXPECT_EQ(ZRCellCrossing(g).CrossFrom(ZRNorth), outsideFirst ? 0 : ZRSouth) << outsideFirst;
    }
}

class LiveTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
    }
    ZRCell* Make(const ZRCellTemplate& t) {
        return platform::Instantiate(ZRCellPrefabs::Make(t), *scene)->GetComponent<ZRCell>();
    }
    platform::Runtime runtime;
    platform::Scene* scene = nullptr;
};

// The search reads template lanes from either the description or the built cell objects; both
// must give the same crossings and points for every template of the game.
TEST_F(LiveTemplateTest, TemplateCellsCrossLikeTheirDescriptions) {
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        SCOPED_TRACE(t.name);
        ZRCell* cell = Make(t);
        ASSERT_TRUE(cell);
        ZRCellCrossing fromObjects(ZRLaneGraph::FromCell(*cell));
        ZRCellCrossing fromDescription(ZRLaneGraph::FromTemplate(t));
        EXPECT_EQ(fromObjects.Exits(), fromDescription.Exits());
        for (ZRDirection side : kZRSideOrder) {
            EXPECT_EQ(fromObjects.CrossFrom(side), fromDescription.CrossFrom(side)) << side;
            // Every road that goes on can be driven on from each of its sides.
            if ((t.exits & side) && t.kind != ZRCellKind::DeadEnd) {
                EXPECT_NE(fromDescription.CrossFrom(side), 0) << side;
            }
        }
        // An ASSERT, because the loop below reads by index and must not start on lists of
        // different length.
        ASSERT_EQ(fromObjects.Destinations().size(), fromDescription.Destinations().size());
        for (size_t i = 0; i < t.destinations.size(); ++i) {
            EXPECT_EQ(fromObjects.Destinations()[i].type, t.destinations[i].type);
            EXPECT_EQ(fromObjects.Destinations()[i].accessFrom, t.destinations[i].accessFrom);
        }
    }
}

TEST_F(LiveTemplateTest, EntrySideOfAWaypointAndTheExitItLeadsTo) {
    // Hand lanes: north to south, and west to east; waypoint order in, out per lane.
    ZRCellTemplate t = Lanes(7, {"NS", "WE"});
    // Lanes numbers waypoints as it creates them: 0 north in, 1 south out, 2 west in, 3 east out.
    // So mid is 4 and the stray one added last is 5.
    const int mid = static_cast<int>(t.waypoints.size());
    t.waypoints.emplace_back();  // a waypoint halfway along the north-south lane
    // Copied before waypoint 0 is redirected; the other way round mid would link to itself. The
    // lane now runs 0, 4, 1.
    t.waypoints[mid].next = t.waypoints[0].next;
    t.waypoints[0].next = {mid};
    t.waypoints.emplace_back();  // on no lane
    ZRCell* cell = Make(t);
    ZRCell* other = Make(t);
    ASSERT_TRUE(cell && other);
    auto wp = [](ZRCell* c, int i) {
        return c->Object()->FindChild("Waypoints")->Child(i)->GetComponent<TrafficWaypoint>();
    };
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(wp(cell, 0), *cell), ZRNorth);
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(wp(cell, mid), *cell), ZRNorth);
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(wp(cell, 2), *cell), ZRWest);
    // Zero means no entry: for a waypoint on no lane, for the same waypoint in another copy of the
    // cell, and for null.
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(wp(cell, mid + 1), *cell), 0);
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(wp(other, mid), *cell), 0);
    EXPECT_EQ(ZRLaneWalk::GetCellEntryFromWaypoint(nullptr, *cell), 0);

    std::optional<ZRRoadData> exit = ZRLaneWalk::FindCellExit(wp(cell, mid), *cell);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->direction, ZRSouth);
    EXPECT_EQ(exit->waypoint.Get(), wp(cell, 1));
    EXPECT_FALSE(ZRLaneWalk::FindCellExit(wp(cell, mid + 1), *cell));
    EXPECT_TRUE(ZRLaneWalk::IsExitAvailable(cell->EntrySlots(ZRNorth), cell->ExitSlots(ZRSouth), cell->GetTransform()));
    // The cell has a north entry and an east exit, but no lane joins them, so having both slots is
    // not enough.
    EXPECT_FALSE(ZRLaneWalk::IsExitAvailable(cell->EntrySlots(ZRNorth), cell->ExitSlots(ZREast), cell->GetTransform()));
}

}  // namespace
