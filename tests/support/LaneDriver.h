#pragma once
#include "platform/core/Ref.h"
#include "support/LaneSteering.h"
#include "vehicle/PlayerInput.h"

class VehicleInputManager;

// A scripted driver for tests and benchmarks: steers along the truck's lane (LaneSteering) at
// Cruise m/s, CornerSlowdown m/s slower per unit of steering, or brakes to a stop when Stopping.
class LaneDriver : public PlayerInput {
public:
    platform::Ref<VehicleInputManager> truck;
    float Cruise = 10.0f;
    float CornerSlowdown = 5.0f;
    bool Stopping = false;
    // Which way to go where the lane branches (the first way when empty).
    LaneChoice Choose;

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
};
