#include "vehicle/AxisPlayerInput.h"

#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/ui/UiSlider.h"

using namespace platform;

namespace {
// -1 .. 1 from a slider, 0 inside the dead band around the middle.
float Centred(const UiSlider* slider) {
    if (!slider) return 0;
    float v = -1 + 2 * slider->Value();
    return std::abs(v) < AxisPlayerInput::kDeadBand ? 0 : v;
}

void Follow(UiSlider* slider, bool held, float keyAxis, float returnRate) {
    if (!slider || held) return;
    if (keyAxis != 0) slider->SetValue(AxisPlayerInput::kRest + 0.5f * keyAxis);
    else slider->SetValue(MoveTowards(slider->Value(), AxisPlayerInput::kRest, returnRate * FrameTime::Delta()));
}
}  // namespace

void AxisPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    // Below the middle the pedal brakes, and the throttle reads negative as well.
    float pedal = Centred(Accelerator.Get());
    throttle += pedal;
    if (pedal < 0) brake += -pedal;
    steering += Centred(Steering.Get());
}

void AxisPlayerInput::OnStarted() {
    PlayerInput::OnStarted();
    ListenHeld(SteerObject.Get(), _steeringActive);
    ListenHeld(AccelObject.Get(), _accelActive);
}

void AxisPlayerInput::OnFrame() {
    PlayerInput::OnFrame();
    Input* input = Input::Current();
    Follow(Steering.Get(), _steeringActive, input ? input->Axis("Horizontal") : 0, kSteerReturn);
    Follow(Accelerator.Get(), _accelActive, input ? input->Axis("Vertical") : 0, kAccelReturn);
}
