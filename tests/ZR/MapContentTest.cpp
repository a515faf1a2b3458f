#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRMapReader.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

// The game's own map, as committed under assets/maps.
class MapContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        map = new ZRMap;
        ASSERT_TRUE(ZRMapReader::Read("map", *map));
    }
    static void TearDownTestSuite() {
        delete map;
        map = nullptr;
    }

    static const ZRCellTemplate* TemplateOf(const ZRCellData& r) { return ZRCellTemplates::Find(r.prefabid); }

    // Height of a cell's ground on the middle of one of its borders.
    static float BorderHeight(const ZRCellData& r, int32_t side) {
        const ZRCellTemplate* t = TemplateOf(r);
        const float h = ZRCellTemplate::kHalf;
        float x = side == ZRNorth ? h : side == ZRSouth ? -h : 0, z = side == ZRWest ? h : side == ZREast ? -h : 0;
        return static_cast<float>(r.altitude) + t->GroundHeight(x, z);
    }

    static ZRMap* map;
};

ZRMap* MapContentTest::map = nullptr;

}  // namespace

TEST_F(MapContentTest, EveryCellUsesAKnownTemplateAndAsset) {
    EXPECT_GE(map->cells.Size(), 400u);
    for (const auto& e : map->cells.Entries()) {
        SCOPED_TRACE(e.key);
        const ZRCellTemplate* t = TemplateOf(*e.data);
        ASSERT_TRUE(t) << "template " << e.data->prefabid;
        for (const ZRAssetData& a : e.data->assets) EXPECT_TRUE(ZRAssetTemplates::Find(a.prefabid)) << "asset " << a.prefabid;
        std::set<int32_t> idx;
        for (const ZRAssetData& a : e.data->assets) EXPECT_TRUE(idx.insert(a.idx).second);
        if (e.data->destassets) {
            ASSERT_EQ(e.data->destassets->size(), t->destinations.size());
            for (int32_t d : *e.data->destassets) EXPECT_TRUE(d < 0 || e.data->FindAsset(d));
        }
        if (e.data->npctargets) {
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
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            SCOPED_TRACE(e.key + " toward " + ZRCellKey(nx, ny));
            // Every exit leads to a mapped cell; roads end only in dead-end cells.
            const ZRCellData* other = map->cells.Find(ZRCellKey(nx, ny));
            ASSERT_TRUE(other);
            const ZRCellTemplate* o = TemplateOf(*other);
            const int32_t facing = GetOppositeDirection(side);
            ASSERT_TRUE(o->exits & facing);
            EXPECT_EQ(t->ExitLaneCount(side), o->EntryLaneCount(facing));
            EXPECT_EQ(t->EntryLaneCount(side), o->ExitLaneCount(facing));
            EXPECT_FLOAT_EQ(BorderHeight(*e.data, side), BorderHeight(*other, facing));
        }
    }
}

TEST_F(MapContentTest, EveryRoadCellCanBeReachedFromTheSpawn) {
    const ZRCellData* spawn = map->cells.Find("8_7");
    ASSERT_TRUE(spawn);
    const ZRCellTemplate* st = TemplateOf(*spawn);
    EXPECT_EQ(st->kind, ZRCellKind::SpawnCell);
    EXPECT_GE(st->EntryLaneCount(ZRWest), 1);  // the save's default is "8_7 ZRWest"

    std::set<std::string> seen{"8_7"};
    std::deque<std::string> open{"8_7"};
    while (!open.empty()) {
        std::string key = open.front();
        open.pop_front();
        int32_t x = 0, y = 0;
        ZRParseCellKey(key, x, y);
        for (int32_t side : kZRSideOrder) {
            if (!(TemplateOf(*map->cells.Find(key))->exits & side)) continue;
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            std::string next = ZRCellKey(nx, ny);
            if (map->cells.Find(next) && seen.insert(next).second) open.push_back(next);
        }
    }
    EXPECT_EQ(seen.size(), map->cells.Size());
}

TEST_F(MapContentTest, CargoCentresServeEveryDestinationSlot) {
    // Fill the destination table the way the world manager does, then check each filled slot.
    ZRDestinationTable& table = ZRDestinationTable::Instance();
    table.Reset();
    ZRDestinationTable::Cursor cursor;
    int centres = 0, stations = 0;
    std::set<std::string> names;
    for (const auto& e : map->cells.Entries()) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(e.key, x, y);
        for (const ZRAssetData& a : e.data->assets) {
            if (a.prefabid == ZRAssetTemplates::kFuelStation) ++stations;
            if (!a.custom || !a.custom->IsDict() || !a.custom->Has("CargoCenter")) continue;
            ++centres;
            platform::JsonValue list = a.custom->Get("CargoCenter");
            ASSERT_GE(list.Size(), 7u);
            const std::string name = list.At(1).AsString();
            EXPECT_NE(name.find(": "), std::string::npos) << name;  // "City: Company"
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(list.At(0).AsLong(), static_cast<int64_t>(ZRAssetTemplates::Find(a.prefabid)->spawns.size()));
            EXPECT_GE(table.Offer(a.prefabid, *a.custom, x, y, cursor), 0) << e.key;
        }
    }
    EXPECT_GE(centres, 8);
    EXPECT_GE(stations, 6);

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
            served |= t->destinations[i].type == ZRDestinationType::ZRDestination3 && a && table.Name(slot) == a->custom->Get("CargoCenter").At(1).AsString();
        }
        EXPECT_TRUE(served) << "slot " << slot;
    }
    EXPECT_EQ(used, centres);
    table.Reset();
}

TEST_F(MapContentTest, TheWorldHasItsVariety) {
    std::map<ZRCellKind, int> kinds;
    std::set<int32_t> altitudes;
    std::set<size_t> forms;
    int targets = 0;
    for (const auto& e : map->cells.Entries()) {
        ++kinds[TemplateOf(*e.data)->kind];
        altitudes.insert(e.data->altitude);
        for (const ZRAssetData& a : e.data->assets) forms.insert(a.Data().Size());
        if (e.data->npctargets) targets += static_cast<int>(e.data->npctargets->size());
    }
    EXPECT_GE(kinds[ZRCellKind::Roundabout], 2);
    EXPECT_GE(kinds[ZRCellKind::Cross] + kinds[ZRCellKind::TJunction] + kinds[ZRCellKind::TJunction4Lane] +
                  kinds[ZRCellKind::TJunctionOverpass], 20);
    EXPECT_GE(kinds[ZRCellKind::TJunctionOverpass], 1);
    EXPECT_GE(kinds[ZRCellKind::Ramp], 2);
    EXPECT_GE(altitudes.size(), 2u);
    EXPECT_GT(targets, 0);
    EXPECT_EQ(forms, (std::set<size_t>{5, 6, 8, 9}));  // every array form of the file
}
