/*
 * Builds the index-based copy of a cell's lanes, either from a template's description or from the
 * waypoint objects of a cell. Both ways keep the order and number of links, slots and destinations
 * and write kNone where one is empty, so a position means the same in the copy as in its source.
 */
#include "ZR/ZRLaneGraph.h"

#include <unordered_map>

#include "ZR/ZRCell.h"
#include "ZR/ZRDestination.h"
#include "ZR/templates/ZRCellTemplate.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficWaypoint.h"

ZRLaneGraph ZRLaneGraph::FromTemplate(const ZRCellTemplate& t) {
    ZRLaneGraph g;
    g.exits = t.exits;
    const int32_t count = static_cast<int32_t>(t.waypoints.size());
    // A bad index becomes kNone instead of being dropped, so later links keep their positions:
    // with 5 waypoints, 5 and -1 both read as empty.
    auto checked = [count](int32_t i) { return i >= 0 && i < count ? i : kNone; };
    g.nodes.resize(t.waypoints.size());
    for (size_t i = 0; i < t.waypoints.size(); ++i)
        for (int n : t.waypoints[i].next) g.nodes[i].next.push_back(checked(n));
    for (int s = 0; s < 4; ++s) {
        for (int w : t.entries[s]) g.entries[s].push_back(checked(w));
        for (int w : t.exitLanes[s]) g.exitLanes[s].push_back(checked(w));
    }
    for (const ZRDestinationSpec& d : t.destinations) g.destinations.push_back({d.type, d.accessFrom});
    return g;
}

ZRLaneGraph ZRLaneGraph::FromCell(const ZRCell& cell) {
    ZRLaneGraph g;
    g.exits = cell.Exits();
    const platform::SceneObject* root = cell.Object();
    std::unordered_map<const TrafficWaypoint*, int32_t> index;
    std::vector<const TrafficWaypoint*> order;
    // Numbers a waypoint when it is first met and queues it in order, so order[i] is the waypoint
    // of node i. Asking again returns the same number, which is what ends the walk on looped
    // lanes.
    auto indexOf = [&](const TrafficWaypoint* w) -> int32_t {
        if (!w) return kNone;
        auto [it, added] = index.emplace(w, static_cast<int32_t>(order.size()));
        if (added) order.push_back(w);
        return it->second;
    };
    for (int s = 0; s < 4; ++s) {
        for (const auto& slot : cell.EntrySlots(kZRSideOrder[s])) g.entries[s].push_back(indexOf(slot.Get()));
        for (const auto& slot : cell.ExitSlots(kZRSideOrder[s])) g.exitLanes[s].push_back(indexOf(slot.Get()));
    }
    // Breadth over the links; order grows while it is read.
    for (size_t i = 0; i < order.size(); ++i) {
        // A copy of the pointer, since indexOf below may grow order and move its elements.
        const TrafficWaypoint* w = order[i];
        const platform::SceneObject* o = w->Object();
        const bool inside = o && (o == root || o->IsChildOf(root));
        Node node;
        node.inside = inside;
        if (inside)
            for (int d = 0; d < w->DestinationCount(); ++d) node.next.push_back(indexOf(w->DestinationAt(d)));
        if (g.nodes.size() <= i) g.nodes.resize(i + 1);
        g.nodes[i] = std::move(node);
    }
    g.nodes.resize(order.size());
    for (const auto& d : cell.Destinations) {
        const ZRDestination* point = d.Get();
        // A missing destination still takes a place, so indices match cell.Destinations.
        g.destinations.push_back(point ? Point{point->Type, point->AccessFrom()} : Point{});
    }
    return g;
}
