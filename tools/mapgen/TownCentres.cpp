/*
 * Scans the grid once and keeps, for each town, the closest junction found so far, then gathers
 * the winners' coordinates into a set. The set is sorted by coordinate, so the pointer order of
 * the town map doesn't show in the result.
 */
#include "TownCentres.h"

#include <cstdint>

#include "ZR/templates/ZRCellTemplates.h"

namespace {

bool IsTownJunction(const MapGenerator::GridCell& cell) {
    const ZRCellTemplate* t = ZRCellTemplates::Find(cell.templateId);
    if (!cell.town || !t || t->style != ZRRoadStyle::Town) return false;
    switch (t->kind) {
        case ZRCellKind::Cross:
        case ZRCellKind::TJunction:
        case ZRCellKind::Roundabout: return true;
        default: return false;
    }
}

}  // namespace

std::set<std::pair<int32_t, int32_t>> TownCentres(const std::map<std::pair<int32_t, int32_t>, MapGenerator::GridCell>& grid) {
    struct Best {
        std::pair<int32_t, int32_t> key;
        int64_t distance = INT64_MAX;
    };
    std::map<const MapDescription::Town*, Best> best;
    for (const auto& [key, cell] : grid) {
        if (!IsTownJunction(cell)) continue;
        const MapDescription::Town& town = *cell.town;
        // Twice the offset from the middle, so a middle between two cells stays whole.
        const int64_t dx = 2 * key.first - (town.x0 + town.x1), dy = 2 * key.second - (town.y0 + town.y1);
        Best& b = best[&town];
        // A new entry's distance is INT64_MAX, so the first junction always replaces it. With x0 2
        // and x1 5, cells 3 and 4 both have dx of size 1; the strict comparison keeps the earlier.
        if (dx * dx + dy * dy < b.distance) b = {key, dx * dx + dy * dy};
    }
    std::set<std::pair<int32_t, int32_t>> centres;
    for (const auto& [town, b] : best) centres.insert(b.key);
    return centres;
}
