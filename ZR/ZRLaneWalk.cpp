/*
 * Answers lane questions by walking waypoint objects, treating a waypoint as part of the cell when
 * its object is the cell's root or lies below it. Each walk keeps a visited set, so looped lanes
 * end. Two rules of walking live side by side: Find goes on to the next branch after a dead end,
 * while ZRLaneReaches gives up on a waypoint at its first empty or outside destination.
 */
#include "ZR/ZRLaneWalk.h"

#include <algorithm>
#include <vector>

#include "ZR/ZRLaneReach.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "traffic/TrafficWaypoint.h"

namespace {

// The handful of waypoints one walk meets; a cell has a few dozen.
struct WaypointSet {
    std::vector<const TrafficWaypoint*> items;
    WaypointSet() { items.reserve(32); }
    bool Insert(const TrafficWaypoint* w) {
        if (std::find(items.begin(), items.end(), w) != items.end()) return false;
        items.push_back(w);
        return true;
    }
};

// Adapts waypoint objects to what ZRLaneReaches expects. It holds parent by reference, so it must
// not outlive the call it is made for.
struct LiveGraph {
    using Node = TrafficWaypoint*;
    const platform::Transform& parent;
    bool IsNone(Node n) const { return n == nullptr; }
    bool IsInside(Node n) const { return ZRLaneWalk::IsInside(n, parent); }
    int Count(Node n) const { return n->DestinationCount(); }
    Node At(Node n, int i) const { return n->DestinationAt(i); }
};

bool Find(TrafficWaypoint* w, TrafficWaypoint* wp, const platform::Transform& parent, WaypointSet& visited) {
    // A lane without branches is followed in a loop; branches recurse.
    while (w) {
        // Tested before the inside check, so a target just beyond the cell still counts when a
        // lane links straight to it.
        if (w == wp) return true;
        // A waypoint met before has already failed or is still being walked further up, so walking
        // it again could find nothing new.
        if (!visited.Insert(w)) return false;
        if (!ZRLaneWalk::IsInside(w, parent)) return false;
        const int n = w->DestinationCount();
        if (n == 0) return false;
        if (n == 1) {
            w = w->DestinationAt(0);
            continue;
        }
        for (int i = 0; i < n; ++i)
            if (Find(w->DestinationAt(i), wp, parent, visited)) return true;
        return false;
    }
    return false;
}

}  // namespace

bool ZRLaneWalk::IsInside(const TrafficWaypoint* wp, const platform::Transform& parent) {
    const platform::SceneObject* o = wp ? wp->Object() : nullptr;
    const platform::SceneObject* root = &parent.Object();
    return o && (o == root || o->IsChildOf(root));
}

ZRDirection ZRLaneWalk::GetCellEntryFromWaypoint(TrafficWaypoint* wp, const ZRCell& c) {
    if (!wp) return static_cast<ZRDirection>(0);
    // Shared by all entries: a lane that merges into one walked earlier stops there, because that
    // stretch has already failed to reach wp.
    WaypointSet visited;
    const platform::Transform& parent = c.GetTransform();
    for (ZRDirection side : kZRSideOrder) {
        if (!c.IsExit(side)) continue;
        for (const auto& slot : c.EntrySlots(side)) {
            TrafficWaypoint* e = slot.Get();
            if (!e || e->DestinationCount() < 1) continue;
            if (Find(e, wp, parent, visited)) return side;
        }
    }
    return static_cast<ZRDirection>(0);
}

bool ZRLaneWalk::FindCellWaypoint(TrafficWaypoint* w, TrafficWaypoint* wp, const platform::Transform& parent) {
    WaypointSet visited;
    return Find(w, wp, parent, visited);
}

bool ZRLaneWalk::IsExitAvailable(TrafficWaypoint* wp, TrafficWaypoint* exit, const platform::Transform& parent) {
    if (!wp || !exit) return false;
    // A fresh set for each pair, as marks left by a search for one exit say nothing about another.
    WaypointSet visited;
    return ZRLaneReaches(LiveGraph{parent}, wp, exit, visited);
}

bool ZRLaneWalk::IsExitAvailable(const ZRCell::WaypointSlots& entries, const ZRCell::WaypointSlots& exits,
                                 const platform::Transform& parent) {
    for (const auto& e : entries)
        for (const auto& x : exits)
            if (IsExitAvailable(e.Get(), x.Get(), parent)) return true;
    return false;
}

std::optional<ZRRoadData> ZRLaneWalk::FindCellExit(TrafficWaypoint* wp, const ZRCell& cell) {
    const platform::Transform& parent = cell.GetTransform();
    WaypointSet visited;
    std::vector<TrafficWaypoint*> stack;
    if (wp) stack.push_back(wp);
    while (!stack.empty()) {
        TrafficWaypoint* w = stack.back();
        stack.pop_back();
        if (!w || !visited.Insert(w)) continue;
        // Exits are tested before the inside check, so an exit slot holding a waypoint outside the
        // cell is still found. If a waypoint is an exit on two sides, the earlier side in
        // kZRSideOrder wins.
        for (ZRDirection side : kZRSideOrder)
            if (cell.IsExit(side) && cell.IsExitWaypoint(side, w)) return ZRRoadData{side, w};
        // Lanes of other cells can't lead to this cell's exits; the walk stays bounded.
        if (!IsInside(w, parent)) continue;
        // Pushed last to first, so destination 0 is popped first and the walk follows the
        // destinations in order. Empty ones are pushed too and skipped when popped.
        for (int i = w->DestinationCount() - 1; i >= 0; --i) stack.push_back(w->DestinationAt(i));
    }
    return std::nullopt;
}
