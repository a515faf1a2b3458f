#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRPathData.h"

class ZRCellData;

// One route entry, the result of every route search: a target cell, the sides it may be entered
// through, and the path from the start cell to it.
struct ZRRouteData {
    std::string key;
    int32_t x = 0;
    int32_t y = 0;
    // How often the random tour entered this cell through this side.
    int32_t visitcount = 0;
    // For the tour: the side through which it left this cell.
    ZRDirection exit = static_cast<ZRDirection>(0);
    // The accepted entry sides (15: any); one side for nearest-destination and tour results.
    ZRDirectionSet entry = 0;
    ZRDestinationType type = ZRDestinationType::ZRDestination1;
    ZRCellData* celldata = nullptr;
    // Start cell to target cell, both included, in travel order; empty when no path was found.
    std::vector<ZRPathData> path;
    // Position in path of the player's cell, kept by the guidance.
    int32_t pathidx = 0;

    ZRRouteData() = default;
    ZRRouteData(int32_t x, int32_t y, ZRDirectionSet entrySides);

    bool HasPath() const { return !path.empty(); }
    // The route's length in cells: the path's steps - 1; -1 when there is no path.
    int32_t Length() const { return static_cast<int32_t>(path.size()) - 1; }

    // key_entry, the entry in its text form ("4_-2_ZRSouth").
    std::string RouteKey() const;
    // The log line of a route: its steps, target key and sides.
    std::string ToString() const;
};
