/*
 * Checks the game's map data against the cell and asset templates without running a world. The
 * suite reads the map once into a shared static pointer, and the tests walk its entries, parse
 * each key into cell coordinates and compare the cell's data with its template or with the
 * neighbour across a border. Small helpers supply the template lookup, border heights and a road
 * search that several tests build on. The test of the cargo centres also fills the process-wide
 * destination table, so it resets that table before and after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRMapReader.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/json/Json.h"

namespace {

// The game's own map, as committed under assets/maps.
class MapContentTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one map and must leave it unchanged;
    // otherwise results would depend on test order.
    static void SetUpTestSuite() {
        map = new ZRMap;
        ASSERT_TRUE(ZRMapReader::Read("map", *map));
    }
    static void TearDownTestSuite() {
        delete map;
        map = nullptr;
    }

    // Callers dereference the result directly, so they rely on each prefabid having a template,
    // which EveryCellUsesAKnownTemplateAndAsset asserts.
    static const ZRCellTemplate* TemplateOf(const ZRCellData& r) { return ZRCellTemplates::Find(r.prefabid); }

    // Height of a cell's ground on the middle of one of its borders.
    static float BorderHeight(const ZRCellData& r, int32_t side) {
        const ZRCellTemplate* t = TemplateOf(r);
        const float h = ZRCellTemplate::kHalf;
        // In a cell's local frame north is +x and west is +z. For ZREast this gives x = 0, z =
        // -kHalf, the middle of the east border.
        float x = side == ZRNorth ? h : side == ZRSouth ? -h : 0, z = side == ZRWest ? h : side == ZREast ? -h : 0;
        // Template heights are relative to the cell, so the altitude is added to make heights of
        // different cells comparable.
        return static_cast<float>(r.altitude) + t->GroundHeight(x, z);
    }

    // The map's one spawn street.
    static std::string SpawnKey() {
        std::string key;
        // The loop goes on after a hit so that a second spawn street is reported. With none the
        // key stays empty, which the caller has to check.
        for (const auto& e : map->cells.Entries())
            if (TemplateOf(*e.data)->kind == ZRCellKind::SpawnCell) {
                // EXPECT is used because the ASSERT macros only compile in functions that return
                // void.
                EXPECT_TRUE(key.empty()) << "a second spawn street at " << e.key;
                key = e.key;
            }
        return key;
    }

    // Cells counted along the roads from the given ones (through every exit).
    static std::map<std::string, int> RoadDistances(const std::vector<std::string>& from) {
        // Breadth-first search from all sources at once. The map also serves as the visited set,
        // so a cell that can't be reached has no entry at all.
        std::map<std::string, int> distance;
        std::deque<std::string> open;
        for (const std::string& k : from) {
            distance[k] = 0;
            open.push_back(k);
        }
        while (!open.empty()) {
            // Copied, not referenced, because pop_front destroys the element while the key is
            // still needed below.
            const std::string key = open.front();
            open.pop_front();
            int32_t x = 0, y = 0;
            ZRParseCellKey(key, x, y);
            for (int32_t side : kZRSideOrder) {
                // Only the exits of the cell being left are looked at; that the neighbour opens
                // back is checked by NeighboursAgreeOnEverySharedSide.
                if (!(TemplateOf(*map->cells.Find(key))->exits & side)) continue;
                int32_t nx = x, ny = y;
                ZRStepAcross(side, nx, ny);
                const std::string next = ZRCellKey(nx, ny);
                // The queue is first in, first out, so the first visit to a cell is already the
                // shortest. From a station at 0 its neighbours get 1, theirs 2, and later visits
                // are ignored.
                if (map->cells.Find(next) && !distance.count(next)) {
                    distance[next] = distance[key] + 1;
                    open.push_back(next);
                }
            }
        }
        return distance;
    }

    static ZRMap* map;
};

ZRMap* MapContentTest::map = nullptr;

}  // namespace

TEST_F(MapContentTest, EveryCellUsesAKnownTemplateAndAsset) {
    EXPECT_GE(map->cells.Size(), 800u);
    for (const auto& e : map->cells.Entries()) {
        SCOPED_TRACE(e.key);
        const ZRCellTemplate* t = TemplateOf(*e.data);
        // Fatal, because the template is dereferenced further down for its destinations.
        ASSERT_TRUE(t) << "template " << e.data->prefabid;
        for (const ZRAssetData& a : e.data->assets) EXPECT_TRUE(ZRAssetTemplates::Find(a.prefabid)) << "asset " << a.prefabid;
        // Assets are referred to by idx, so a duplicate within a cell would make such a reference
        // ambiguous.
        std::set<int32_t> idx;
        for (const ZRAssetData& a : e.data->assets) EXPECT_TRUE(idx.insert(a.idx).second);
        if (e.data->destassets) {
            // destassets runs parallel to the template's destinations: entry i names the asset for
            // destination i, and a negative entry means none.
            ASSERT_EQ(e.data->destassets->size(), t->destinations.size());
            for (int32_t d : *e.data->destassets) EXPECT_TRUE(d < 0 || e.data->FindAsset(d));
        }
        if (e.data->npctargets) {
            // All ids are gathered before any target is checked, since a target may name an entry
            // that comes later in the list.
            std::set<int32_t> ids;
            for (const ZRNPCData& n : *e.data->npctargets) ids.insert(n.id);
            for (const ZRNPCData& n : *e.data->npctargets)
                for (int32_t next : n.targets) EXPECT_TRUE(ids.count(next));
        }
    }
}

TEST_F(MapContentTest, NeighboursAgreeOnEverySharedSide) {
    for (const auto& e : map->cells.Entries()) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(ZRParseCellKey(e.key, x, y));
        const ZRCellTemplate* t = TemplateOf(*e.data);
        for (int32_t side : kZRSideOrder) {
            if (!(t->exits & side)) continue;
            // Work on copies, because ZRStepAcross changes its arguments and x, y are needed again
            // for the next side.
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            SCOPED_TRACE(e.key + " toward " + ZRCellKey(nx, ny));
            // Every exit leads to a mapped cell; roads end only in dead-end cells.
            const ZRCellData* other = map->cells.Find(ZRCellKey(nx, ny));
            ASSERT_TRUE(other);
            const ZRCellTemplate* o = TemplateOf(*other);
            // A road leaving by the north side enters the next cell by its south side, so the
            // neighbour is examined from the opposite direction.
            const int32_t facing = GetOppositeDirection(side);
            ASSERT_TRUE(o->exits & facing);
            // Lanes going out here must be lanes coming in there, and the reverse, so exit counts
            // are compared with entry counts.
            EXPECT_EQ(t->ExitLaneCount(side), o->EntryLaneCount(facing));
            EXPECT_EQ(t->EntryLaneCount(side), o->ExitLaneCount(facing));
            // Compares absolute heights: altitude 5 with ground at 1 on the border meets altitude
            // 6 with ground at 0.
            EXPECT_FLOAT_EQ(BorderHeight(*e.data, side), BorderHeight(*other, facing));
        }
    }
}

TEST_F(MapContentTest, EveryRoadCellCanBeReachedFromTheSpawn) {
    const std::string spawn = SpawnKey();
    ASSERT_FALSE(spawn.empty());
    EXPECT_GE(TemplateOf(*map->cells.Find(spawn))->EntryLaneCount(ZRWest), 1);  // a new save starts "<spawn> ZRWest"
    // The search enters mapped cells only, so equal sizes mean that no cell was left out.
    EXPECT_EQ(RoadDistances({spawn}).size(), map->cells.Size());
}

// A stranded truck never has far to a pump: every road cell lies within 12 cells of a fuel
// station along the roads.
TEST_F(MapContentTest, EveryRoadCellIsWithinTwelveCellsOfAFuelStation) {
    std::vector<std::string> stations;
    for (const auto& e : map->cells.Entries())
        if (TemplateOf(*e.data)->kind == ZRCellKind::FuelStationCell) stations.push_back(e.key);
    ASSERT_FALSE(stations.empty());
    // With all stations as sources, each distance is the one to the nearest station.
    const std::map<std::string, int> distance = RoadDistances(stations);
    // Needed beside the loop below, which sees only reached cells and would pass over one with no
    // road to a station.
    EXPECT_EQ(distance.size(), map->cells.Size());
    for (const auto& [key, d] : distance) EXPECT_LE(d, 12) << key;
}

// Nothing floats or sinks where cells meet, and no road is steeper than the steepest grade: along
// every lane, within a cell and across into the neighbour's lane, the height changes by no more
// than the steep grade allows over the distance.
TEST_F(MapContentTest, LanesClimbNoSteeperThanTheSteepestGrade) {
    // Slope as height gained per unit of horizontal distance, for the steep ramp's rise spread
    // over one cell length.
    const float steepest = static_cast<float>(ZRCellTemplates::kSteepRampRise) / ZRCellTemplate::kCellSize;
    // The axes cross over: a cell's y index moves it along world x and its x index along world z.
    // Cell x = 2, y = 5 starts at world x = 5 * kCellSize, z = 2 * kCellSize.
    auto world = [](const ZRCellData& r, int32_t x, int32_t y, const platform::Vec3& local) {
        return platform::Vec3(y * ZRCellTemplate::kCellSize + local.x, r.altitude + local.y, x * ZRCellTemplate::kCellSize + local.z);
    };
    // The run is measured horizontally and the height change taken as absolute, so climbs and
    // descents are held to the same limit. The 0.02 absorbs rounding and small steps.
    auto check = [&](const platform::Vec3& a, const platform::Vec3& b, const std::string& where) {
        const float run = glm::length(platform::Vec2(b.x - a.x, b.z - a.z));
        EXPECT_LE(std::abs(b.y - a.y), steepest * run + 0.02f) << where;
    };
    float highest = 0;
    for (const auto& e : map->cells.Entries()) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(e.key, x, y);
        const ZRCellTemplate* t = TemplateOf(*e.data);
        for (size_t w = 0; w < t->waypoints.size(); ++w) {
            const platform::Vec3 p = world(*e.data, x, y, t->waypoints[w].position);
            highest = std::max(highest, p.y);
            // The lane follows the ground it runs on.
            EXPECT_NEAR(t->waypoints[w].position.y, t->GroundHeight(t->waypoints[w].position.x, t->waypoints[w].position.z), 0.01f)
                << e.key << " waypoint " << w;
            // The next links are indices into the same template's waypoints, so both ends share
            // this cell's coordinates and altitude.
            for (int n : t->waypoints[w].next) check(p, world(*e.data, x, y, t->waypoints[n].position), e.key);
        }
        // exitLanes is indexed by position in kZRSideOrder, so s picks the lanes and
        // kZRSideOrder[s] the matching direction flag.
        for (int s = 0; s < 4; ++s) {
            const int32_t side = kZRSideOrder[s];
            if (!(t->exits & side)) continue;
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            const ZRCellData* other = map->cells.Find(ZRCellKey(nx, ny));
            ASSERT_TRUE(other) << e.key;
            const ZRCellTemplate* o = TemplateOf(*other);
            const auto& entries = o->entries[ZRSideIndex(GetOppositeDirection(side))];
            // Exit lane i is paired with the neighbour's entry lane i. The loop stops at the
            // shorter list, since equal lane counts are the subject of another test.
            for (size_t lane = 0; lane < t->exitLanes[s].size() && lane < entries.size(); ++lane)
                check(world(*e.data, x, y, t->waypoints[t->exitLanes[s][lane]].position),
                      world(*other, nx, ny, o->waypoints[entries[lane]].position), e.key + " into " + ZRCellKey(nx, ny));
        }
    }
    EXPECT_GE(highest, 30.0f);  // up on the pass
}

TEST_F(MapContentTest, CargoCentresServeEveryDestinationSlot) {
    // Fill the destination table the way the world manager does, then check each filled slot.
    ZRDestinationTable& table = ZRDestinationTable::Instance();
    // The table is a singleton, so slots filled earlier in the process would otherwise be counted
    // here.
    table.Reset();
    // One cursor goes through all the Offer calls, so it must live outside the loops.
    ZRDestinationTable::Cursor cursor;
    int centres = 0, stations = 0;
    std::set<std::string> names;
    for (const auto& e : map->cells.Entries()) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(e.key, x, y);
        for (const ZRAssetData& a : e.data->assets) {
            if (a.prefabid == ZRAssetTemplates::kFuelStation) ++stations;
            // custom may be missing or a list, as it is for parked vehicles, so its kind is tested
            // before the key is looked up.
            if (!a.custom || !a.custom->IsDict() || !a.custom->Has("CargoCenter")) continue;
            ++centres;
            platform::JsonValue list = a.custom->Get("CargoCenter");
            ASSERT_GE(list.Size(), 7u);
            const std::string name = list.At(1).AsString();
            EXPECT_NE(name.find(": "), std::string::npos) << name;  // "City: Company"
            // Names must be unique because the slots are matched to their assets by name further
            // down.
            EXPECT_TRUE(names.insert(name).second) << name;
            // The first element has to equal the number of spawns in the asset's template.
            EXPECT_EQ(list.At(0).AsLong(), static_cast<int64_t>(ZRAssetTemplates::Find(a.prefabid)->spawns.size()));
            EXPECT_GE(table.Offer(a.prefabid, *a.custom, x, y, cursor), 0) << e.key;
        }
    }
    // One centre for each slot; together with the count of used slots below, this proves that none
    // stays empty.
    EXPECT_EQ(centres, ZRDestinationTable::kSlotCount);
    EXPECT_GE(stations, 20);

    int used = 0;
    for (int slot = 0; slot < ZRDestinationTable::kSlotCount; ++slot) {
        if (!table.HasCell(slot)) continue;
        ++used;
        const std::string key = ZRCellKey(table.CellX(slot), table.CellY(slot));
        SCOPED_TRACE(key);
        EXPECT_NE(key, "0_0");  // (0, 0) means "no cell" to the job offers
        const ZRCellData* r = map->cells.Find(key);
        ASSERT_TRUE(r);
        const ZRCellTemplate* t = TemplateOf(*r);
        ASSERT_TRUE(r->destinations && r->destassets);
        bool served = false;
        for (size_t i = 0; i < t->destinations.size(); ++i) {
            const int32_t idx = (*r->destassets)[i];
            const ZRAssetData* a = idx >= 0 ? r->FindAsset(idx) : nullptr;
            // A slot is served when one of its cell's ZRDestination3 destinations is tied to the
            // asset whose centre name stands in the slot. The test for a comes before a->custom
            // because a negative or unknown index leaves it null.
            served |= t->destinations[i].type == ZRDestinationType::ZRDestination3 && a && table.Name(slot) == a->custom->Get("CargoCenter").At(1).AsString();
        }
        EXPECT_TRUE(served) << "slot " << slot;
    }
    EXPECT_EQ(used, centres);
    // Distinct companies in about ten towns, some of them taking light trucks.
    std::set<std::string> companies, towns;
    int light = 0;
    for (int slot = 0; slot < ZRDestinationTable::kSlotCount; ++slot) {
        const std::string name = table.Name(slot);
        // Splits at the separator: in "Aue: Holz" it is found at 3, so the town is "Aue" and the
        // company, from position 5, is "Holz". Towns may repeat, companies may not.
        towns.insert(name.substr(0, name.find(": ")));
        EXPECT_TRUE(companies.insert(name.substr(name.find(": ") + 2)).second) << name;
    }
    for (const auto& e : map->cells.Entries())
        for (const ZRAssetData& a : e.data->assets)
            if (a.custom && a.custom->IsDict() && a.custom->Has("CargoCenter")) light += a.custom->Get("CargoCenter").At(2).AsLong() == 1;
    EXPECT_GE(towns.size(), 8u);
    // Some centres, but not all of them, must have 1 as the third element of their list.
    EXPECT_GT(light, 10);
    EXPECT_LT(light, centres);
    // Leaves the singleton empty for tests that run later in the same process.
    table.Reset();
}

TEST_F(MapContentTest, TheWorldHasItsVariety) {
    std::map<ZRCellKind, int> kinds;
    std::set<int32_t> altitudes;
    int steep = 0, bendingGrades = 0;
    std::set<size_t> forms;
    int targets = 0;
    for (const auto& e : map->cells.Entries()) {
        const ZRCellTemplate* t = TemplateOf(*e.data);
        ++kinds[t->kind];
        altitudes.insert(e.data->altitude);
        steep += t->kind == ZRCellKind::Ramp && t->rise == ZRCellTemplates::kSteepRampRise;
        bendingGrades += t->kind == ZRCellKind::Ramp && t->bend != ZRRoadBend::None;
        for (const ZRAssetData& a : e.data->assets) forms.insert(a.Data().Size());
        if (e.data->npctargets) targets += static_cast<int>(e.data->npctargets->size());
    }
    // Reading an absent kind through operator[] yields 0, so a kind missing from the map fails its
    // minimum.
    EXPECT_GE(kinds[ZRCellKind::Roundabout], 2);
    EXPECT_GE(kinds[ZRCellKind::Cross] + kinds[ZRCellKind::TJunction] + kinds[ZRCellKind::TJunction4Lane] +
                  kinds[ZRCellKind::TJunctionOverpass], 20);
    EXPECT_GE(kinds[ZRCellKind::TJunctionOverpass], 1);
    EXPECT_GE(kinds[ZRCellKind::Ramp], 20);
    EXPECT_GE(kinds[ZRCellKind::Bend], 20);
    EXPECT_GE(kinds[ZRCellKind::Curve], 20);
    for (ZRCellKind k : {ZRCellKind::DeadEnd, ZRCellKind::LaneChange, ZRCellKind::CustomOrigin, ZRCellKind::BusTerminal})
        EXPECT_GE(kinds[k], 1) << static_cast<int>(k);
    EXPECT_GE(altitudes.size(), 4u);
    EXPECT_GE(*altitudes.rbegin(), 30);
    EXPECT_GE(steep, 3);
    EXPECT_GE(bendingGrades, 3);
    EXPECT_GT(targets, 0);
    // Compared as a whole set, so a missing array length fails as well as an unexpected one.
    EXPECT_EQ(forms, (std::set<size_t>{5, 6, 8, 9}));  // every array form of the file
}

// The roadside lives: a lorry and cars at every cargo centre, cars at the pumps of most fuel
// stations and along the town streets, and towns built of different houses.
TEST_F(MapContentTest, VehiclesStandWherePeopleStopAndTownsDiffer) {
    auto isVehicle = [](int32_t id) {
        return id == ZRAssetTemplates::kParkedCar || id == ZRAssetTemplates::kParkedVan || id == ZRAssetTemplates::kParkedLorry;
    };
    int stationsWithCars = 0, stations = 0, streetCars = 0;
    std::map<int32_t, int> houses;
    for (const auto& e : map->cells.Entries()) {
        const ZRCellTemplate* t = TemplateOf(*e.data);
        int vehicles = 0;
        for (const ZRAssetData& a : e.data->assets) {
            vehicles += isVehicle(a.prefabid);
            // Buildings with spawns are left out, so only plain houses count towards the variety
            // below.
            if (ZRAssetTemplates::Find(a.prefabid)->type == ZRAssetType::Building && !ZRAssetTemplates::Find(a.prefabid)->spawns.size())
                ++houses[a.prefabid];
            // Every decor vehicle says which paint it wears.
            if (isVehicle(a.prefabid)) {
                EXPECT_TRUE(a.custom && a.custom->IsList() && a.custom->Size() == 1) << e.key;
            }
        }
        if (t->kind == ZRCellKind::CargoCell) {
            EXPECT_GE(vehicles, 2) << e.key;
        }
        if (t->kind == ZRCellKind::FuelStationCell) ++stations, stationsWithCars += vehicles > 0;
        if (t->kind == ZRCellKind::Straight && t->style == ZRRoadStyle::Town) streetCars += vehicles;
    }
    // More than half: with 20 stations, 11 with cars give 22 > 20 and pass, while 10 fail.
    EXPECT_GT(stationsWithCars * 2, stations);
    EXPECT_GE(streetCars, 100);
    int total = 0, most = 0;
    for (auto [id, n] : houses) total += n, most = std::max(most, n);
    EXPECT_GE(houses.size(), 12u);
    // Of 100 houses the commonest may appear 19 times (95 < 100) but not 20.
    EXPECT_LT(most * 5, total) << "no house is one in five";
}

// Bus stops stand on both sides of town streets just beyond the pavement, their open front to
// the road; each seasonal tree stands on a corner of a town junction, off its roads.
TEST_F(MapContentTest, StopsFaceTheirStreetAndTreesStandAtTownJunctions) {
    int stops[2] = {0, 0}, trees = 0;
    for (const auto& e : map->cells.Entries()) {
        const ZRCellTemplate* t = TemplateOf(*e.data);
        for (const ZRAssetData& a : e.data->assets) {
            SCOPED_TRACE(e.key);
            // rot is in degrees; yaw 0 faces +z and 90 faces +x.
            const float yaw = static_cast<float>(a.rot) * platform::kDegToRad;
            const platform::Vec3 at(static_cast<float>(a.pos0), 0, static_cast<float>(a.pos1)),
                facing(std::sin(yaw), 0, std::cos(yaw));
            if (a.prefabid == ZRAssetTemplates::kBusStop) {
                ASSERT_TRUE(t->kind == ZRCellKind::Straight && t->style == ZRRoadStyle::Town);
                ASSERT_TRUE(a.custom && a.custom->IsList() && a.custom->Size() == 1);
                // The comparison serves as the index: stops whose list is [1] are counted in
                // stops[1], all others in stops[0].
                ++stops[platform::JsonWrite(*a.custom) == "[1]"];
                // Across the road: z for a road running north-south (along x), x otherwise.
                const bool alongX = (t->exits & ZRNorth) != 0;
                const float across = alongX ? at.z : at.x;
                EXPECT_GT(std::abs(across), 6.25f) << "behind the pavement";
                EXPECT_LT(std::abs(across), 9.0f);
                // Points from the stop back to the road's middle line. A stop at z = 8 on a road
                // along x gives (0, 0, -8), so a rot of 180 faces it exactly; 0.99 allows about 8
                // degrees either way.
                const platform::Vec3 toRoad = alongX ? platform::Vec3(0, 0, -across) : platform::Vec3(-across, 0, 0);
                EXPECT_GT(glm::dot(facing, glm::normalize(toRoad)), 0.99f) << "open to the road";
            }
            if (a.prefabid == ZRAssetTemplates::kSeasonalTree) {
                ++trees;
                EXPECT_EQ(t->style, ZRRoadStyle::Town);
                EXPECT_TRUE(t->kind == ZRCellKind::Cross || t->kind == ZRCellKind::TJunction || t->kind == ZRCellKind::Roundabout);
                // The smaller offset decides, so both must exceed 12: a tree at (15, 3) would
                // fail.
                EXPECT_GT(std::min(std::abs(at.x), std::abs(at.z)), 12.0f) << "on a corner, off the roads";
            }
        }
    }
    EXPECT_GT(stops[0], 0);
    EXPECT_GT(stops[1], 0);
    EXPECT_GE(trees, 2);
}

// Driving onto the high ground brings rain and leaving it stops it: every rain trigger lies over
// a lane, and each start has a stop straight across the border, in the lower cell the road leaves by.
TEST_F(MapContentTest, RainStartsOnTheHighGroundAndStopsOnTheWayOut) {
    struct Trigger {
        platform::Vec3 at;
        int32_t altitude;
    };
    // A first element above 0 makes a trigger a start, anything else a stop. They are paired only
    // after the whole map is read, since a partner may lie in a later cell.
    std::vector<Trigger> starts, stops;
    for (const auto& e : map->cells.Entries()) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(e.key, x, y);
        const ZRCellTemplate* t = TemplateOf(*e.data);
        for (const ZRAssetData& a : e.data->assets) {
            if (a.prefabid != ZRAssetTemplates::kEffectTrigger) continue;
            SCOPED_TRACE(e.key);
            ASSERT_TRUE(a.custom && a.custom->IsList() && a.custom->Size() == 2);
            EXPECT_EQ(a.custom->At(1).AsLong(), 0) << "rain";
            // Within the trigger's half width of a lane, so a truck in it drives through.
            const platform::Vec2 p(static_cast<float>(a.pos0), static_cast<float>(a.pos1));
            // Starts huge, so a trigger in a cell whose template has no lanes fails the check.
            float lane = 1e9f;
            for (const ZRWaypointSpec& w : t->waypoints)
                for (int n : w.next) {
                    const platform::Vec2 u(w.position.x, w.position.z), v(t->waypoints[n].position.x, t->waypoints[n].position.z);
                    // Projects the trigger onto the lane segment and clamps to its ends. For u =
                    // (0, 0), v = (10, 0), p = (4, 3) this is 40 / 100 = 0.4, the nearest point is
                    // (4, 0) and the distance 3. The lower bound avoids dividing by zero when two
                    // waypoints coincide.
                    const float along = std::clamp(glm::dot(p - u, v - u) / std::max(glm::dot(v - u, v - u), 1e-6f), 0.0f, 1.0f);
                    lane = std::min(lane, glm::length(p - (u + (v - u) * along)));
                }
            EXPECT_LE(lane, 4.0f);
            // World position, so triggers in different cells can be compared; p.y holds the local
            // z. Height is left at 0 and the altitude kept apart.
            const Trigger trigger{platform::Vec3(y * ZRCellTemplate::kCellSize + p.x, 0, x * ZRCellTemplate::kCellSize + p.y),
                                  e.data->altitude};
            (a.custom->At(0).AsLong() > 0 ? starts : stops).push_back(trigger);
        }
    }
    EXPECT_GE(starts.size(), 4u);
    EXPECT_EQ(starts.size(), stops.size());
    for (const Trigger& s : starts) {
        bool matched = false;
        // Straight across the border on the same carriageway: the same offset across the road.
        for (const Trigger& o : stops) {
            const platform::Vec3 d = o.at - s.at;
            // The smaller offset is the one across the road, the larger the one along it. An
            // offset of (1, 30) matches and (10, 30) does not, as that stop would lie too far to
            // the side.
            matched |= o.altitude < s.altitude && std::min(std::abs(d.x), std::abs(d.z)) < 1.5f && std::max(std::abs(d.x), std::abs(d.z)) < 40;
        }
        EXPECT_TRUE(matched) << "start at " << s.at.x << ", " << s.at.z;
    }
}
