/*
 * Makes two text grids from the map's cells, one of road kinds and one of heights. A first pass
 * over the entries finds the extent of the coordinates; a second puts one character a cell into
 * both grids, which are then joined with an empty line between. Both passes skip the same
 * unparsable keys, so every index stays inside the grids.
 */
#include "MapOverview.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ZR/ZRCellKey.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

char KindChar(const ZRCellTemplate& t) {
    switch (t.kind) {
        case ZRCellKind::Straight: return (t.exits & ZRNorth) ? '|' : '-';
        case ZRCellKind::Bend:
        case ZRCellKind::CustomOrigin: return '~';
        case ZRCellKind::Curve: return '*';
        case ZRCellKind::DeadEnd: return 'o';
        case ZRCellKind::Ramp: return '^';
        case ZRCellKind::LaneChange: return '=';
        case ZRCellKind::TJunction:
        case ZRCellKind::TJunction4Lane: return 'T';
        case ZRCellKind::TJunctionOverpass: return 'X';
        case ZRCellKind::Cross: return '+';
        case ZRCellKind::Roundabout: return 'O';
        case ZRCellKind::CargoCell: return 'C';
        case ZRCellKind::FuelStationCell: return 'F';
        case ZRCellKind::SpawnCell: return 'S';
        case ZRCellKind::BusTerminal: return 'B';
    }
    return '?';
}

}  // namespace

std::string MapOverview(const ZRMap& map) {
    int32_t x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const auto& e : map.cells.Entries()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(e.key, x, y)) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // The bounds start inverted and stay so when no key parsed; the width and height below would
    // then overflow.
    if (x0 > x1) return "";
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<std::string> kinds(h, std::string(w, ' ')), heights(h, std::string(w, ' '));
    const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const auto& e : map.cells.Entries()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(e.key, x, y)) continue;
        const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
        const int row = y1 - y, col = x1 - x;  // north up, west to the left
        kinds[row][col] = t ? KindChar(*t) : '?';
        // Altitude 24 gives index 12, shown as C; 70 and above all show as Z, and anything below
        // zero as 0.
        heights[row][col] = digits[std::clamp(e.data->altitude / 2, 0, 35)];
    }
    std::string out;
    for (const std::string& r : kinds) out += r + "\n";
    out += "\n";
    for (const std::string& r : heights) out += r + "\n";
    return out;
}
