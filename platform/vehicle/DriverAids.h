#pragma once

namespace platform {

// The electronic helpers of a vehicle and how hard they act.
struct DriverAids {
    // Anti-lock braking: releases a wheel's brake when its slip ratio falls below -absSlip.
    bool antiLock = true;
    float absSlip = 0.15f;
    // Traction control: cuts throttle when a driven wheel's slip ratio exceeds tractionSlip.
    bool tractionControl = true;
    float tractionSlip = 0.2f;
    // Stability control: brakes single wheels (and cuts throttle) when the yaw rate strays from
    // what the steering asks for by more than stabilityThreshold (rad/s).
    bool stabilityControl = true;
    float stabilityThreshold = 0.08f;
    float stabilityGain = 30000.0f;   // N m of brake per rad/s of yaw error
    // Steering assistance: less lock at speed, and counter-steer against a sliding rear.
    bool steeringAssist = true;
    float highSpeedSteerShare = 0.35f;  // share of full lock left at assistSpeed
    float assistSpeed = 25.0f;          // m/s
    float counterSteer = 0.5f;          // share of the body's slip angle steered against
};

}  // namespace platform
