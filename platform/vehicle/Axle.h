#pragma once
#include "platform/core/Ref.h"

namespace platform {

class Wheel;

// A pair of wheels (either may be absent) with their role.
struct Axle {
    Ref<Wheel> left;
    Ref<Wheel> right;
    float maxSteerAngle = 0;      // degrees at full lock; 0: not steered
    bool driven = false;
    bool handbrake = false;
    float brakeShare = 1.0f;      // scales the wheels' brake torque
    float antiRollStiffness = 0;  // N/m of compression difference
};

}  // namespace platform
