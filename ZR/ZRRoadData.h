#pragma once
#include "ZR/ZRDirection.h"
#include "platform/core/Ref.h"

class TrafficWaypoint;

// A cell's entry or exit waypoint with the side it lies on; lists of them are recycled.
struct ZRRoadData {
    ZRDirection direction = static_cast<ZRDirection>(0);
    platform::Ref<TrafficWaypoint> waypoint;
};
