#pragma once
#include <functional>

#include "platform/math/Math.h"

class TrafficWaypoint;
class VehicleInputManager;

// Which waypoint a lane goes on to from w where it branches; the first by default.
using LaneChoice = std::function<TrafficWaypoint*(TrafficWaypoint& w)>;

// Steering, -1 to 1, that keeps the truck on its lane: it aims at the first waypoint of the
// truck's lane more than 9 m ahead (or 20 m straight on when there is none), taking `choose`
// at branches. Scripted drivers of tests and benchmarks build on it.
float LaneSteering(VehicleInputManager& truck, const LaneChoice& choose = {});
// Steering, -1 to 1, toward a world point (full lock at 25 degrees off the heading).
float SteerToward(VehicleInputManager& truck, const platform::Vec3& aim);
