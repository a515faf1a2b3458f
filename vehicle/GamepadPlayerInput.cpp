/*
 * Reads gamepad axes for driving and buttons for turn signals and horn. GetInput polls the axes
 * when asked, while OnFrame watches for button presses and fires the bound callbacks; without an
 * input device the driving values are 0 and no callback runs.
 */
#include "vehicle/GamepadPlayerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

using namespace platform;

namespace {
// A trigger from -1 (rest) .. 1 (pressed) to 0 .. 1, once it has moved.
float Pedal(float axis, bool& moved) {
    // An axis reading 0 before its first movement would map to a half-pressed pedal, (0 + 1) *
    // 0.5. The flag holds the result at 0 until the axis leaves the rest band, and then stays set.
    if (std::abs(axis) > GamepadPlayerInput::kRestBand) moved = true;
    return moved ? std::clamp((axis + 1) * 0.5f, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void GamepadPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    Input* input = Input::Current();
    if (!input) return;
    throttle += Pedal(input->Axis("ThrottleAxis"), _throttle);
    brake += Pedal(input->Axis("BrakeAxis"), _brake);
    float steer = input->Axis("SteeringAxis");
    // Past the dead zone the raw value is used unscaled, so steering starts at the dead zone's
    // edge, not at 0.
    if (std::abs(steer) >= kSteerDeadZone) steering += steer;
}

void GamepadPlayerInput::BindCallbacks(KVTools::Callback dirLeft, KVTools::Callback dirRight,
                                       KVTools::CallbackArg horn) {
    PlayerInput::BindCallbacks(std::move(dirLeft), std::move(dirRight), std::move(horn));
}

void GamepadPlayerInput::OnFrame() {
    PlayerInput::OnFrame();
    Input* input = Input::Current();
    if (!input) return;
    if (input->ButtonPressed("DirLeft") && _DirLeftAction) _DirLeftAction();
    if (input->ButtonPressed("DirRight") && _DirRightAction) _DirRightAction();
    // The horn callback gets true on press and false on release, so both edges must be passed on.
    if (input->ButtonPressed("Horn") && _HornAction) _HornAction(true);
    if (input->ButtonReleased("Horn") && _HornAction) _HornAction(false);
}
