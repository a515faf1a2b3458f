/*
 * Reads and searches the links between waypoints. An absent array or an emptied link comes out as
 * a null pointer or a skipped step, so callers test the pointer they get.
 */
#include "traffic/TrafficWaypoint.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Transform.h"
#include "platform/random/Random.h"

TrafficWaypoint* TrafficWaypoint::GetNextWaypoint() const {
    if (!Destinations || Destinations->empty()) return nullptr;
    int n = static_cast<int>(Destinations->size());
    return (*Destinations)[platform::Random::Shared().RangeInt(0, n)].Get();
}

int TrafficWaypoint::DestinationCount() const { return Destinations ? static_cast<int>(Destinations->size()) : 0; }

TrafficWaypoint* TrafficWaypoint::DestinationAt(int index) const {
    if (index < 0 || index >= DestinationCount()) return nullptr;
    return (*Destinations)[index].Get();
}

platform::Transform& TrafficWaypoint::Transf() {
    if (!_transf) _transf = &GetTransform();
    return *_transf;
}

std::optional<std::vector<TrafficWaypoint*>> TrafficWaypoint::FindPath(TrafficWaypoint* start, TrafficWaypoint* end) {
    if (!start || !end || start == end) return std::nullopt;
    struct Node {
        TrafficWaypoint* waypoint;
        int parent;
    };
    // Serves as queue and search tree at once: nodes are never removed, so parent indices stay
    // valid while the vector grows. If A links to B and C, and both link to D, it holds A, B, C, D
    // (parent 1), D (parent 2); the first D is met first and gives A, B, D.
    std::vector<Node> open{{start, -1}};
    std::unordered_set<const TrafficWaypoint*> visited;
    for (size_t i = 0; i < open.size(); ++i) {
        // Copied out, because the push_back below may move the nodes.
        TrafficWaypoint* wp = open[i].waypoint;
        if (wp == end) {
            std::vector<TrafficWaypoint*> path;
            for (int n = static_cast<int>(i); n >= 0; n = open[n].parent) path.push_back(open[n].waypoint);
            std::reverse(path.begin(), path.end());
            return path;
        }
        // A waypoint queued twice before its first visit adds nothing new the second time: its
        // destinations were queued earlier already, so skipping keeps the result and bounds the walk.
        if (!visited.insert(wp).second) continue;
        if (!wp->Destinations) continue;
        for (const Link& d : *wp->Destinations)
            if (TrafficWaypoint* next = d.Get(); next && !visited.count(next)) open.push_back({next, static_cast<int>(i)});
    }
    return std::nullopt;
}
