/*
 * Turns device tilt into averaged steering and two held buttons into ramped pedals. OnFrame moves
 * the pedal values by frame time, while GetInput reads them and takes one tilt sample per call, so
 * the smoothing follows the calling rate rather than the clock.
 */
#include "vehicle/TiltPlayerInput.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"

using namespace platform;

void TiltPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    throttle += _accelValue;
    brake += _brakeValue;
    Input* input = Input::Current();
    const float x = input ? input->Acceleration().x : 0;
    // A tilt of 0.25 g gives 0.5, and 0.5 g or more gives full lock.
    _steerVals[static_cast<size_t>(_steerIdx % kSamples)] = std::clamp(kTiltGain * x, -1.0f, 1.0f);
    // Wraps in the positive range so the slot index never goes negative.
    _steerIdx = (_steerIdx + 1) % (kSamples * 1000);
    float sum = 0;
    for (float v : _steerVals) sum += v;
    // Dividing by all ten slots makes steering build up: the first call at full tilt returns 0.1.
    steering += sum / kSamples;
}

void TiltPlayerInput::Show(bool show) {
    if (show) {
        _accelValue = _brakeValue = 0;
        _accelActive = _brakeActive = false;
    }
    PlayerInput::Show(show);
}

void TiltPlayerInput::OnStarted() {
    PlayerInput::OnStarted();
    ListenHeld(AccelObject.Get(), _accelActive);
    ListenHeld(BrakeObject.Get(), _brakeActive);
}

void TiltPlayerInput::OnFrame() {
    PlayerInput::OnFrame();
    const float dt = FrameTime::Delta();
    // A full press takes 0.5 s and a full release 0.25 s.
    _accelValue = MoveTowards(_accelValue, _accelActive ? 1.0f : 0.0f, (_accelActive ? kAccelRise : kAccelFall) * dt);
    _brakeValue = MoveTowards(_brakeValue, _brakeActive ? 1.0f : 0.0f, (_brakeActive ? kBrakeRise : kBrakeFall) * dt);
}
