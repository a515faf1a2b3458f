/*
 * Runs the route search over small hand-made grids and compares the paths it finds, step by step,
 * as text. Each test fills a Grid with templates and cell records, then asks either for a route to
 * a given cell or for the nearest destinations of a kind. The expected texts fix more than the
 * length: they also pin down which of several equally long routes wins and in what order
 * destinations are listed. The later tests cover searches without a result, records added between
 * searches, and the text forms of the route records.
 */
#include <gtest/gtest.h>

#include <any>

#include "RouteGrid.h"
#include "ZR/ZRAssetData.h"

using namespace route_test;

namespace {

constexpr auto kCargo = ZRDestinationType::ZRDestination3;
constexpr auto kFuel = ZRDestinationType::ZRDestination4;

// Two columns of three cells; the route from 0_0 to 0_2 goes straight through 0_1 unless that
// cell's road is one-way southward, when it takes the west column round.
struct DetourCase {
    const char* name;
    std::vector<std::string> middleLanes;
    // Each step reads as cell key, entry side, exit side, with a question mark for a side that is
    // not set: the entry of a start left through any exit, and the exit of the target.
    const char* path;
};

void PrintTo(const DetourCase& c, std::ostream* os) { *os << c.name; }

class OneWayDetour : public ::testing::TestWithParam<DetourCase> {};

TEST_P(OneWayDetour, RouteFollowsTheLanes) {
    Grid g({Junction(10, "NW"), Lanes(11, GetParam().middleLanes), Junction(12, "SW"), Junction(13, "EN"),
            Junction(14, "NS"), Junction(15, "SE")});
    // x grows to the west and y to the north, so column 1 lies west of column 0. Straight up takes
    // 2 moves; round by 1_0, 1_1 and 1_2 and back east takes 4.
    g.Put(0, 0, 10), g.Put(0, 1, 11), g.Put(0, 2, 12), g.Put(1, 0, 13), g.Put(1, 1, 14), g.Put(1, 2, 15);
    ZRRouteSearch::Route r = g.search.RouteToCell(0, 0, Sides("NW"), 0, 2, kZRAllSides, kCargo);
    ASSERT_TRUE(r);
    EXPECT_EQ(Text(r->path), GetParam().path);
    EXPECT_EQ(r->Length(), static_cast<int32_t>(r->path.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, OneWayDetour,
    ::testing::Values(DetourCase{"TwoWay", {"NS", "SN"}, "0_0_ ? ->North 0_1_South->North 0_2_South-> ? "},
                      DetourCase{"OneWaySouthward", {"NS"},
                                 "0_0_ ? ->West 1_0_East->North 1_1_South->North 1_2_South->East 0_2_West-> ? "}),
    [](const auto& info) { return std::string(info.param.name); });

// A 4 x 4 block of cross-roads around 0_0; the outer cells' exits lead to positions without a
// record, which the search does not take.
struct TieCase {
    const char* name;
    int32_t tx, ty;
    // Sides the target may be entered through. A target right next to the start is taken whatever
    // they say: DirectNeighbourAnySide accepts only E, yet its route comes in from the south.
    const char* accepts;
    const char* path;
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

class TieBreak : public ::testing::TestWithParam<TieCase> {};

// In WestBeforeNorth the target 1_1 is two moves away through either 0_1 or 1_0. The start opens
// its west neighbour after its north one, so 1_0 is expanded first and its route wins.
TEST_P(TieBreak, LaterOpenedGoesFirstAtEqualDistance) {
    const TieCase& c = GetParam();
    Grid g({Junction(1, "NSWE")});
    for (int32_t x = -1; x <= 2; ++x)
        for (int32_t y = -1; y <= 2; ++y) g.Put(x, y, 1);
    ZRRouteSearch::Route r = g.search.RouteToCell(0, 0, kZRAllSides, c.tx, c.ty, Sides(c.accepts), kCargo);
    ASSERT_TRUE(r);
    EXPECT_EQ(Text(r->path), c.path);
}

// The start's neighbours open in the order East, North, South, West, every later cell's in the
// order North, South, West, East.
INSTANTIATE_TEST_SUITE_P(
    Grid, TieBreak,
    ::testing::Values(TieCase{"WestBeforeNorth", 1, 1, "NSWE", "0_0_ ? ->West 1_0_East->North 1_1_South-> ? "},
                      TieCase{"NorthBeforeEast", -1, 1, "NSWE", "0_0_ ? ->North 0_1_South->East -1_1_West-> ? "},
                      TieCase{"WestBeforeSouth", 1, -1, "NSWE", "0_0_ ? ->West 1_0_East->South 1_-1_North-> ? "},
                      TieCase{"SouthBeforeEast", -1, -1, "NSWE", "0_0_ ? ->South 0_-1_North->East -1_-1_West-> ? "},
                      TieCase{"AcceptedSideOnly", 1, 1, "N",
                              "0_0_ ? ->North 0_1_South->North 0_2_South->West 1_2_East->South 1_1_North-> ? "},
                      TieCase{"DirectNeighbourAnySide", 0, 1, "E", "0_0_ ? ->North 0_1_South-> ? "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TieBreak, NearestDestinationsAtEqualCountComeLatestOpenedFirst) {
    Grid g({Junction(1, "NSWE"), Junction(2, "NSWE", {Point(kCargo, "NSWE")})});
    // The destination cells go in before the loop fills the block, since a record already present
    // keeps its template.
    g.Put(0, 1, 2, {0}), g.Put(1, 0, 2, {0}), g.Put(-1, 0, 2, {0});
    for (int32_t x = -1; x <= 1; ++x)
        for (int32_t y = -1; y <= 1; ++y) g.Put(x, y, 1);  // the rest; existing records stay
    std::vector<ZRRouteSearch::Route> found = g.search.FindDestinations(0, 0, ZRSouth, kCargo, 3);
    std::string keys;
    for (const auto& r : found) keys += r->key + " ";
    // All three are one move away. Entered from the south, the start opens north, west, east, and
    // the result lists them in reverse.
    EXPECT_EQ(keys, "-1_0 1_0 0_1 ");
}

// Two cargo centres beyond one junction, a fuel station on the way, a cell with two pumps behind.
struct NearestCase {
    const char* name;
    int32_t sx, sy;
    ZRDestinationType type;
    // An upper limit, not a demand: OtherKind asks for 5 and gets the single station that lies
    // ahead.
    int32_t count;
    bool rejectAsset6;
    std::vector<std::string> paths;
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class Nearest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, DestinationsOfAKind) {
    const NearestCase& c = GetParam();
    // From south to north the column is the two-pump cell 0_-1, the plain road 0_0, the fuel
    // station 0_1 and the junction 0_2, with a cargo centre on either side of the junction.
    Grid g({Junction(20, "NS"), Junction(21, "SWE"), Junction(22, "WE", {Point(kCargo, "WE")}),
            Junction(23, "NS", {Point(kFuel, "NS")}), Junction(24, "NS", {Point(kFuel, "NS"), Point(kFuel, "S")})});
    g.Put(0, -1, 24, {3, 4});
    g.Put(0, 0, 20), g.Put(0, 1, 23, {9}), g.Put(0, 2, 21);
    // The number in destassets is repeated as the asset's idx, which is what the check below
    // reads.
    g.Put(1, 2, 22, {5}).assets.emplace_back().idx = 5;
    g.Put(-1, 2, 22, {6}).assets.emplace_back().idx = 6;
    // Stays empty unless the case rejects an asset, so the other cases search without a filter.
    ZRRouteSearch::CustomCheck check;
    if (c.rejectAsset6)
        check = [](const std::any& a) {
            // The cast has to name exactly the pointer type stored, const included; std::any_cast
            // throws std::bad_any_cast on any other.
            const ZRAssetData* asset = std::any_cast<const ZRAssetData*>(a);
            return asset && asset->idx != 6;
        };
    std::vector<ZRRouteSearch::Route> found = g.search.FindDestinations(c.sx, c.sy, ZRSouth, c.type, c.count, check);
    std::vector<std::string> paths;
    for (const auto& r : found) {
        paths.push_back(Text(r->path));
        EXPECT_EQ(r->entry, r->path.back().entry);
        EXPECT_EQ(r->type, c.type);
        // Counted in moves from the start: 0 for a point in the start cell itself, 3 for 1_2
        // reached through 0_1 and 0_2.
        EXPECT_EQ(r->path.back().distance, r->Length());  // cells crossed
    }
    EXPECT_EQ(paths, c.paths);
}

// In TwoPointsInOneCell the start cell appears twice, as each matching point gives a route of its
// own, and both come before 0_1 two moves on.
INSTANTIATE_TEST_SUITE_P(
    Grid, Nearest,
    ::testing::Values(
        NearestCase{"SharedJunctionPrefix", 0, 0, kCargo, 2, false,
                    {"0_0_South->North 0_1_South->North 0_2_South->East -1_2_West-> ? ",
                     "0_0_South->North 0_1_South->North 0_2_South->West 1_2_East-> ? "}},
        NearestCase{"CountLimits", 0, 0, kCargo, 1, false,
                    {"0_0_South->North 0_1_South->North 0_2_South->East -1_2_West-> ? "}},
        NearestCase{"CheckRejectsAnAsset", 0, 0, kCargo, 2, true,
                    {"0_0_South->North 0_1_South->North 0_2_South->West 1_2_East-> ? "}},
        NearestCase{"OtherKind", 0, 0, kFuel, 5, false, {"0_0_South->North 0_1_South-> ? "}},
        NearestCase{"InTheStartCell", 0, 1, kFuel, 1, false, {"0_1_South-> ? "}},
        NearestCase{"TwoPointsInOneCell", 0, -1, kFuel, 5, false,
                    {"0_-1_South-> ? ", "0_-1_South-> ? ", "0_-1_South->North 0_0_South->North 0_1_South-> ? "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoRoute, IsReportedAsSuch) {
    Grid g({Junction(1, "NSWE"), Lanes(2, {"NS"}), Junction(3, "NS", {Point(kCargo, "NS")})});
    g.Put(0, 0, 1), g.Put(0, 1, 2), g.Put(0, 2, 3, {0});  // the cargo centre lies up a one-way street
    g.Put(5, 5, 1);                                        // an island
    g.Put(0, -1, 9);                                       // a template nobody has

    // An unreachable target still gives a route object, with an empty path and length -1; only
    // asking for the start's own cell gives none. Callers therefore have to test both the pointer
    // and HasPath.
    ZRRouteSearch::Route island = g.search.RouteToCell(0, 0, kZRAllSides, 5, 5, kZRAllSides, kCargo);
    ASSERT_TRUE(island);
    EXPECT_FALSE(island->HasPath());
    EXPECT_EQ(island->Length(), -1);
    // A single side is written by name in the key, a set of several as its number; all four
    // together make 15.
    EXPECT_EQ(island->RouteKey(), "5_5_15");
    EXPECT_TRUE(island->celldata);

    ZRRouteSearch::Route nowhere = g.search.RouteToCell(0, 0, kZRAllSides, 9, 9, ZRNorth, kCargo);
    ASSERT_TRUE(nowhere);
    EXPECT_FALSE(nowhere->HasPath());
    // The record pointer tells the two failures apart: the island has a cell record that cannot be
    // reached, 9_9 has no record.
    EXPECT_FALSE(nowhere->celldata);

    EXPECT_FALSE(g.search.RouteToCell(0, 0, kZRAllSides, 0, 0, kZRAllSides, kCargo));  // own cell
    EXPECT_TRUE(g.search.FindDestinations(0, 0, ZRSouth, kCargo, 1).empty());
    EXPECT_TRUE(g.search.FindDestinations(0, 2, 0, kCargo, 1).empty());  // no entry side: not even its own point
    // Entered from a side its point accepts, the start cell itself counts as a result.
    EXPECT_EQ(g.search.FindDestinations(0, 2, ZRNorth, kCargo, 1).size(), 1u);
    EXPECT_TRUE(g.search.PathFromEntry(0, 0, 0, 0, 2, kZRAllSides).empty());
    EXPECT_TRUE(g.search.FindDestinations(7, 7, ZRSouth, kCargo, 1).empty());  // start without a record
    // The cell of the unknown template is entered but never crossed.
    EXPECT_FALSE(g.search.RouteToCell(0, 0, kZRAllSides, 0, -2, kZRAllSides, kCargo)->HasPath());
}

// Records added after a search (cells made up while streaming) are found by the next one.
TEST(Grid, NewRecordsJoinTheNextSearch) {
    Grid g({Junction(1, "NS")});
    g.Put(0, 0, 1), g.Put(0, 1, 1);
    // The road ends at 0_1 and the target has no record yet. This first search matters: whatever
    // it leaves behind must not hide the records added next.
    EXPECT_FALSE(g.search.RouteToCell(0, 0, kZRAllSides, 0, 3, kZRAllSides, kCargo)->HasPath());
    g.Put(0, 2, 1), g.Put(0, 3, 1);
    EXPECT_EQ(g.search.RouteToCell(0, 0, kZRAllSides, 0, 3, kZRAllSides, kCargo)->Length(), 3);
}

TEST(RouteRecords, Texts) {
    // Built by hand with null cell records, so the texts depend on coordinates and sides alone.
    // The side given here is the one the target is entered through.
    ZRRouteData r(4, -2, ZRSouth);
    r.path.emplace_back(4, -3, 0, nullptr);
    r.path.back().exit = ZRNorth;
    r.path.emplace_back(4, -2, ZRSouth, nullptr);
    EXPECT_EQ(r.RouteKey(), "4_-2_ZRSouth");
    EXPECT_EQ(r.ToString(), "Target:4_-3_ ? ->North, 4_-2_South-> ?  [4_-2 IN (ZRSouth) -> OUT (0)");
    // Equality goes by position: the same cell entered from the west still matches, while the
    // neighbouring cell 4_-3 does not.
    EXPECT_TRUE(r.path[1].Equals(ZRPathData(4, -2, ZRWest, nullptr)));
    EXPECT_FALSE(r.path[1].Equals(r.path[0]));
}

}  // namespace
