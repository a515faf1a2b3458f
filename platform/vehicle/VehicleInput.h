#pragma once

namespace platform {

// What a vehicle's driver asks for, supplied once per frame by the controller's input hook and
// held for the physics steps until the next frame.
struct VehicleInput {
    float throttle = 0;    // 0..1 (clamped)
    float brake = 0;       // 0..1
    float steering = 0;    // -1 (left) .. 1 (right)
    float handbrake = 0;   // 0..1
    float clutch = 0;      // pedal: 0 released (engaged) .. 1 pressed (disengaged)
    bool startEngine = false;
    bool stopEngine = false;
    int targetGear = -1;   // gear index to shift to; the hook receives the current gear here
};

}  // namespace platform
