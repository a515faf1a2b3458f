/*
 * Turns touches on a drawn wheel and two held buttons into throttle, brake and steering. Press and
 * drag events change the wheel angle as they arrive, while OnFrame ramps the pedals and, with the
 * wheel released, unwinds it. GetInput just reads the values these have left. OnStarted has to run
 * first, since it connects the events.
 */
#include "vehicle/WheelPlayerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiPointerHandler.h"
#include "platform/ui/UiWidget.h"
#include "vehicle/hud/HudPointer.h"

using namespace platform;

namespace {
// Degrees (0 to 180) between straight up and the direction d.
float AngleFromUp(Vec2 d) {
    // Rounding can push the dot product just past 1, where acos gives NaN. A zero vector can't be
    // normalised, so callers drop touches within kDeadRadius first.
    float c = std::clamp(glm::dot(glm::normalize(d), Vec2(0, 1)), -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}
}  // namespace

void WheelPlayerInput::GetInput(float& throttle, float& brake, float& steering, float& handbrake) {
    throttle = brake = steering = handbrake = 0;
    throttle += _accelValue;
    brake += _brakeValue;
    // Turning the wheel clockwise steers right.
    if (MaxSteerAngle > 0) steering += std::clamp(-_wheelAngle / MaxSteerAngle, -1.0f, 1.0f);
}

void WheelPlayerInput::Show(bool show) {
    if (show) {
        _prevWheelAngle = _wheelAngle = 0;
        _accelValue = _brakeValue = 0;
        _accelActive = _brakeActive = false;
    }
    PlayerInput::Show(show);
}

void WheelPlayerInput::OnStarted() {
    PlayerInput::OnStarted();
    if (SceneObject* wheel = WheelObject.Get()) {
        auto* pointer = wheel->GetComponent<HudPointer>();
        if (!pointer) pointer = wheel->AddComponent<HudPointer>();
        pointer->onPress = [this](const UiPointerEvent& e, bool pressed) { OnWheelPress(e, pressed); };
        pointer->onDrag = [this](const UiPointerEvent& e) { OnWheelDrag(e); };
        _wheelTransf = wheel;
        _wheelWidget = wheel->GetComponent<UiWidget>();
    }
    ListenHeld(AccelObject.Get(), _accelActive);
    ListenHeld(BrakeObject.Get(), _brakeActive);
}

Vec2 WheelPlayerInput::FromCentre(const UiPointerEvent& e) const {
    Vec2 centre(0);
    if (UiWidget* w = _wheelWidget.Get()) {
        Vec2 local = (w->LocalMin() + w->LocalMax()) * 0.5f;
        centre = Vec2(UiLocalToRoot(*w->Object()) * Vec4(local, 0, 1));
    }
    return e.position - centre;
}

void WheelPlayerInput::OnWheelPress(const UiPointerEvent& e, bool pressed) {
    _wheelActive = pressed;
    if (!pressed) return;
    Vec2 d = FromCentre(e);
    // Just the starting angle is noted, so taking hold of the wheel doesn't turn it.
    if (glm::dot(d, d) > kDeadRadius * kDeadRadius) _prevWheelAngle = AngleFromUp(d);
}

void WheelPlayerInput::OnWheelDrag(const UiPointerEvent& e) {
    Vec2 d = FromCentre(e);
    if (glm::dot(d, d) <= kDeadRadius * kDeadRadius) return;
    float a = AngleFromUp(d);
    // Right of the centre a growing angle turns the wheel clockwise, left of it counter-clockwise.
    if (d.x > 0) _wheelAngle -= a - _prevWheelAngle;
    else _wheelAngle += a - _prevWheelAngle;
    // Follows the finger even when the clamp below cuts the turn, so dragging back from full lock
    // acts at once. A drag from 80 to 90 degrees on the right takes the wheel from 0 to -10, which
    // GetInput reports as 10 / 500 = 0.02 to the right.
    _prevWheelAngle = a;
    _wheelAngle = std::clamp(_wheelAngle, -MaxSteerAngle, MaxSteerAngle);
    ShowWheelAngle();
}

void WheelPlayerInput::ShowWheelAngle() {
    if (SceneObject* wheel = _wheelTransf.Get()) wheel->GetTransform().SetLocalEulerAngles({0, 0, _wheelAngle});
}

void WheelPlayerInput::OnFrame() {
    PlayerInput::OnFrame();
    const float dt = FrameTime::Delta();
    // A held accelerator reaches 1 in 0.5 s and drops back in 0.25 s; the brake takes 0.8 s and
    // 0.5 s.
    _accelValue = MoveTowards(_accelValue, _accelActive ? 1.0f : 0.0f, (_accelActive ? kAccelRise : kAccelFall) * dt);
    _brakeValue = MoveTowards(_brakeValue, _brakeActive ? 1.0f : 0.0f, (_brakeActive ? kBrakeRise : kBrakeFall) * dt);
    if (!_wheelActive) {
        _wheelAngle = MoveTowards(_wheelAngle, 0, kReturnRate * dt);
        ShowWheelAngle();
    }
}
