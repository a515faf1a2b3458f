#pragma once
#include <vector>

#include "platform/core/Ref.h"

class TrafficLight;
class TrafficWaypoint;

// One phase group of a signalised junction: the signal heads and the stop-line waypoints that
// get green together.
struct TrafficSet {
    std::vector<platform::Ref<TrafficLight>> Lights;
    std::vector<platform::Ref<TrafficWaypoint>> Waypoints;
};
