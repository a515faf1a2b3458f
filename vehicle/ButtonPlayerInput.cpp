/*
 * Turns held on-screen buttons into smooth pedal and steering values. OnStarted ties each button
 * to a held flag, OnFrame moves every value toward the target its flag sets, and GetInput reports
 * the values as they stand, so input is as fresh as the last OnFrame.
 */
#include "vehicle/ButtonPlayerInput.h"

#include "platform/core/FrameTime.h"
#include "platform/math/Math.h"

using namespace platform;

// The handbrake has no button here and stays 0.
void ButtonPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    throttle += _accelValue;
    brake += _brakeValue;
    steering += _steerValue;
}

void ButtonPlayerInput::Show(bool show) {
    if (show) {
        _steerValue = _accelValue = _brakeValue = 0;
        _steerLeftActive = _steerRightActive = _accelActive = _brakeActive = false;
    }
    PlayerInput::Show(show);
}

void ButtonPlayerInput::OnStarted() {
    PlayerInput::OnStarted();
    ListenHeld(SteerLeftObject.Get(), _steerLeftActive);
    ListenHeld(SteerRightObject.Get(), _steerRightActive);
    ListenHeld(AccelObject.Get(), _accelActive);
    ListenHeld(BrakeObject.Get(), _brakeActive);
}

void ButtonPlayerInput::OnFrame() {
    PlayerInput::OnFrame();
    const float dt = FrameTime::Delta();
    // Rates are per second: a held accelerator goes from 0 to 1 in half a second (rate 2) and
    // falls back in a quarter (rate 4).
    _accelValue = MoveTowards(_accelValue, _accelActive ? 1.0f : 0.0f, (_accelActive ? kAccelRise : kAccelFall) * dt);
    _brakeValue = MoveTowards(_brakeValue, _brakeActive ? 1.0f : 0.0f, (_brakeActive ? kBrakeRise : kBrakeFall) * dt);
    // Left wins when both are held.
    if (_steerLeftActive) _steerValue = MoveTowards(_steerValue, -1, kSteerRise * dt);
    else if (_steerRightActive) _steerValue = MoveTowards(_steerValue, 1, kSteerRise * dt);
    else _steerValue = MoveTowards(_steerValue, 0, kSteerReturn * dt);
}
