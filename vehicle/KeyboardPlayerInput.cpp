/*
 * Polls the keyboard each frame and turns it into driving values and callbacks, remembering the
 * horn state so that only its changes are reported.
 */
#include "vehicle/KeyboardPlayerInput.h"

#include <algorithm>

#include "platform/input/Input.h"

void KeyboardPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    platform::Input* input = platform::Input::Current();
    if (!input) return;
    // One signed axis feeds both pedals, so at most one is above zero: -0.4 gives throttle 0 and
    // brake 0.4.
    float pedal = std::clamp(input->Axis("Vertical"), -1.0f, 1.0f);
    throttle = std::max(pedal, 0.0f);
    brake = std::max(-pedal, 0.0f);
    steering = std::clamp(input->Axis("Horizontal"), -1.0f, 1.0f);
}

void KeyboardPlayerInput::OnFrame() {
    platform::Input* input = platform::Input::Current();
    if (!input) return;
    if (input->ButtonPressed("DirLeft") && _DirLeftAction) _DirLeftAction();
    if (input->ButtonPressed("DirRight") && _DirRightAction) _DirRightAction();
    bool horn = input->ButtonHeld("Horn");
    if (horn != _horn && _HornAction) _HornAction(horn);
    _horn = horn;
}

// Ends a horn that is still sounding. Clearing _horn makes a key that is held on return count as a
// new press.
void KeyboardPlayerInput::OnDisabled() {
    if (_horn && _HornAction) _HornAction(false);
    _horn = false;
}
