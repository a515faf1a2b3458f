/*
 * Goes over the grid once and rewrites templateId in the four-way cells whose chosen template has
 * signals where none are wanted, or the reverse. It must run after the cells have templates and
 * before records are built from their ids. The first twin in table order wins, and a failure
 * leaves the earlier swaps in place.
 */
#include "JunctionSignals.h"

#include <algorithm>

#include "ZR/ZRCellKey.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

bool WantsLights(const MapGenerator::GridCell& cell) {
    return cell.town || *std::max_element(cell.lanes, cell.lanes + 4) >= 2;
}

bool SameLanes(const ZRCellTemplate& a, const ZRCellTemplate& b) {
    for (int s = 0; s < 4; ++s)
        if (a.entries[s].size() != b.entries[s].size()) return false;
    return a.exits == b.exits;
}

}  // namespace

bool ChooseJunctionSignals(std::map<std::pair<int32_t, int32_t>, MapGenerator::GridCell>& grid, std::string& error) {
    for (auto& [key, cell] : grid) {
        const ZRCellTemplate* current = ZRCellTemplates::Find(cell.templateId);
        if (!current || current->kind != ZRCellKind::Cross) continue;
        const bool lights = WantsLights(cell);
        // The negation binds before ==, so this compares "has signals" with "wants lights".
        if (!current->signalGroups.empty() == lights) continue;
        const ZRCellTemplate* twin = nullptr;
        for (const ZRCellTemplate& t : ZRCellTemplates::All())
            if (t.kind == ZRCellKind::Cross && !t.signalGroups.empty() == lights && SameLanes(t, *current)) {
                twin = &t;
                break;
            }
        if (!twin) {
            error = "no four-way junction template " + std::string(lights ? "with" : "without") + " lights fits cell " +
                    ZRCellKey(key.first, key.second);
            return false;
        }
        cell.templateId = twin->id;
    }
    return true;
}
