#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"

class ZRCell;
struct ZRCellTemplate;

// The lanes of one cell as flat arrays: which waypoint leads to which, in the order of each
// waypoint's destinations, which waypoints lie inside the cell, the lane slots per side and the
// destination points. Route search works on this copy, never on scene objects.
struct ZRLaneGraph {
    static constexpr int32_t kNone = -1;  // an empty destination or slot

    struct Node {
        std::vector<int32_t> next;  // kNone for an empty link
        bool inside = true;
    };
    struct Point {
        ZRDestinationType type = ZRDestinationType::ZRDestination1;
        ZRDirectionSet accessFrom = 0;
    };

    ZRDirectionSet exits = 0;
    std::vector<Node> nodes;
    // Per side (North, South, West, East): entry and exit lane slots, kNone for an empty slot.
    std::array<std::vector<int32_t>, 4> entries;
    std::array<std::vector<int32_t>, 4> exitLanes;
    std::vector<Point> destinations;

    // From a template's own description. Links to missing waypoints read as empty.
    static ZRLaneGraph FromTemplate(const ZRCellTemplate& t);
    // From a cell's waypoint objects: everything its entry and exit slots reach; waypoints of
    // other cells are kept as outside nodes and not followed further.
    static ZRLaneGraph FromCell(const ZRCell& cell);
};
