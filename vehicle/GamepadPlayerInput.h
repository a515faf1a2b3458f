#pragma once
#include "vehicle/PlayerInput.h"

// A connected gamepad: "SteeringAxis" steers, "ThrottleAxis" and "BrakeAxis" are the pedals,
// and the buttons "DirLeft", "DirRight" and "Horn" work the signals and the horn. It has no HUD.
class GamepadPlayerInput : public PlayerInput {
public:
    // An axis must leave this band once before it counts: some pads read 0 (half travel on a
    // trigger) until first touched.
    static constexpr float kRestBand = 0.1f;
    static constexpr float kSteerDeadZone = 0.2f;

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    void BindCallbacks(KVTools::Callback dirLeft, KVTools::Callback dirRight, KVTools::CallbackArg horn) override;
    void OnFrame() override;

private:
    bool _brake = false;
    bool _throttle = false;
};
