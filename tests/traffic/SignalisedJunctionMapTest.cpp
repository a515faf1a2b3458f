/*
 * Checks the shipped map's cross-roads against their surroundings. Each cross cell is judged by
 * its four neighbours' road style and lane count, and its template's signal groups must agree.
 */
#include <gtest/gtest.h>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRMapReader.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

const ZRCellTemplate* TemplateAt(ZRMap& map, int32_t x, int32_t y) {
    const ZRCellData* r = map.cells.Find(ZRCellKey(x, y));
    return r ? ZRCellTemplates::Find(r->prefabid) : nullptr;
}

}  // namespace

// Four-way junctions inside towns and on two-lane roads have lights; a country cross-roads
// between country roads has none.
TEST(SignalisedJunctionMap, TownAndMainRoadCrossRoadsHaveLightsCountryOnesDoNot) {
    ZRMap map;
    ASSERT_TRUE(ZRMapReader::Read("map", map));
    int townLights = 0;
    for (const auto& e : map.cells.Entries()) {
        const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
        ASSERT_TRUE(t);
        if (t->kind != ZRCellKind::Cross) continue;
        int32_t x = 0, y = 0;
        ASSERT_TRUE(ZRParseCellKey(e.key, x, y));
        // Counts over the four neighbours. A mix such as three town, one country and none wide
        // meets neither condition below and is not judged.
        int town = 0, country = 0, wide = 0;
        for (int32_t side : kZRSideOrder) {
            int32_t nx = x, ny = y;
            ZRStepAcross(side, nx, ny);
            const ZRCellTemplate* n = TemplateAt(map, nx, ny);
            ASSERT_TRUE(n) << e.key << " has a road into nowhere";
            town += n->style == ZRRoadStyle::Town;
            country += n->style == ZRRoadStyle::Country;
            // The neighbour is asked about its side that faces the junction: for the one to the
            // east, its west side.
            wide += n->EntryLaneCount(GetOppositeDirection(side)) >= 2;
        }
        SCOPED_TRACE(e.key + " " + t->name);
        if (town == 4 || wide > 0) EXPECT_FALSE(t->signalGroups.empty());
        if (country == 4) EXPECT_TRUE(t->signalGroups.empty());
        townLights += town == 4 && !t->signalGroups.empty();
    }
    // Without this the test would pass on a map that has no lit town junction at all.
    EXPECT_GT(townLights, 0);
}
