/*
 * Drives a truck along its lane by turning lane steering and speed into pedal values. With no
 * truck, all outputs stay zero.
 */
#include "support/LaneDriver.h"

#include <algorithm>
#include <cmath>

#include "support/LaneSteering.h"
#include "vehicle/VehicleInputManager.h"

namespace {
constexpr float kThrottleGain = 0.5f;   // per m/s below the wanted speed
constexpr float kOverspeed = 2.0f;      // m/s above it before braking
constexpr float kOverspeedBrake = 0.4f;
constexpr float kStoppedSpeed = 0.3f;
}  // namespace

void LaneDriver::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    VehicleInputManager* v = truck.Get();
    if (!v) return;
    steering = LaneSteering(*v, Choose);
    float speed = v->Velocity();
    if (Stopping) {
        // Steering is kept while stopping, and the brake is released once the truck is nearly
        // still.
        brake = speed > kStoppedSpeed ? 1.0f : 0.0f;
        return;
    }
    // With the defaults, steering 0.4 wants 8 m/s: 7 m/s gives throttle 0.5, and braking starts
    // above 10.
    float want = Cruise - CornerSlowdown * std::abs(steering);
    throttle = std::clamp((want - speed) * kThrottleGain, 0.0f, 1.0f);
    brake = speed > want + kOverspeed ? kOverspeedBrake : 0.0f;
}
