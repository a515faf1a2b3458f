#pragma once
#include "platform/math/Math.h"

class VehicleInputManager;

// Steering, -1 to 1, that keeps the truck on its lane: it aims at the first waypoint of the
// truck's lane more than 9 m ahead (or 20 m straight on when there is none). Scripted drivers
// of tests and benchmarks build on it.
float LaneSteering(VehicleInputManager& truck);
// Steering, -1 to 1, toward a world point (full lock at 25 degrees off the heading).
float SteerToward(VehicleInputManager& truck, const platform::Vec3& aim);
