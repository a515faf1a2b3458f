/*
 * Merges the keyboard axes into values a driving control has already filled in, so an idle
 * keyboard leaves pressed pedals and the steering as they were.
 */
#include "vehicle/KeyboardDriving.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "ui/ModalDialog.h"

void BlendKeyboardDriving(float& throttle, float& brake, float& steering) {
    platform::Input* input = platform::Input::Current();
    // The arrows pick rows and buttons while a dialog is up.
    if (!input || ModalDialog::KeyboardTaken()) return;
    float pedal = std::clamp(input->Axis("Vertical"), -1.0f, 1.0f);
    throttle = std::max(throttle, pedal);
    brake = std::max(brake, -pedal);
    float steer = std::clamp(input->Axis("Horizontal"), -1.0f, 1.0f);
    // Compares magnitudes: against a steering of -0.3 a key value of 0.2 loses and -1 wins, while
    // a tie keeps the control's value.
    if (std::abs(steer) > std::abs(steering)) steering = steer;
}
