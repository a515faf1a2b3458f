#pragma once
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

class TrafficLight;
class TrafficManager;
class TrafficWaypoint;

namespace platform {
class SceneObject;
}

// The signals of a signalised junction template: a light cycle over the template's phase groups
// and a signal head on a pole at the right kerb of every arm that has a stop line, facing the
// traffic that stops there.
class TrafficSignalHeads {
public:
    static constexpr float kPoleHeight = 3.2f;
    // From the road's edge to the pole.
    static constexpr float kKerbOffset = 1.2f;

    // Adds the child "Signals" (with the TrafficManager) under a cell template's root; nothing
    // for a template without phase groups. waypoints are the template's, in index order.
    static TrafficManager* AddTo(platform::SceneObject& root, const ZRCellTemplate& t,
                                 const std::vector<TrafficWaypoint*>& waypoints);
    // One head: pole, housing and the three lamp objects, its +Z facing the stopping traffic.
    static TrafficLight* BuildHead(platform::SceneObject& head);
};
