#pragma once
#include <optional>

#include "ZR/ZRCell.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRRoadData.h"

class TrafficWaypoint;

namespace platform {
class Transform;
}

// Walks over the waypoint objects of a live cell: which entry side a waypoint is reached from,
// whether lanes lead from entries to exits, and the first exit a waypoint leads to.
class ZRLaneWalk {
public:
    // The entry side of c (sides North, South, West, East, slots in order) whose lanes lead to wp,
    // or 0; one visited set serves the whole query.
    static ZRDirection GetCellEntryFromWaypoint(TrafficWaypoint* wp, const ZRCell& c);
    // Whether the lane walk from w reaches wp without leaving parent's cell.
    static bool FindCellWaypoint(TrafficWaypoint* w, TrafficWaypoint* wp, const platform::Transform& parent);
    // Whether any set entry waypoint reaches any set exit waypoint inside parent's cell.
    static bool IsExitAvailable(const ZRCell::WaypointSlots& entries, const ZRCell::WaypointSlots& exits,
                                const platform::Transform& parent);
    // One pair: whether wp reaches exit inside parent's cell.
    static bool IsExitAvailable(TrafficWaypoint* wp, TrafficWaypoint* exit, const platform::Transform& parent);
    // The first exit waypoint of cell met by a depth-first walk from wp (wp included), with its
    // side; nullopt when the walk meets none.
    static std::optional<ZRRoadData> FindCellExit(TrafficWaypoint* wp, const ZRCell& cell);

    // wp's object is parent's object or below it.
    static bool IsInside(const TrafficWaypoint* wp, const platform::Transform& parent);
};
