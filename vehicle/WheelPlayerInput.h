#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "vehicle/PlayerInput.h"

namespace platform {
struct UiPointerEvent;
class UiWidget;
}  // namespace platform

// An on-screen steering wheel turned by dragging round its centre, with accelerate and brake
// buttons. Let go, the wheel turns back to the centre.
class WheelPlayerInput : public PlayerInput {
public:
    platform::Ref<platform::SceneObject> WheelObject, AccelObject, BrakeObject;
    // Degrees of wheel turn for full lock.
    float MaxSteerAngle = 500;

    static constexpr float kAccelRise = 2, kAccelFall = 4;  // per second
    static constexpr float kBrakeRise = 1.25f, kBrakeFall = 2;
    static constexpr float kReturnRate = 270;  // degrees per second
    // Touches this near the centre (UI units: a tenth of half the screen's height) give no
    // usable angle and are ignored.
    static constexpr float kDeadRadius = 36;

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    // Showing clears the wheel and the pedals.
    void Show(bool show) override;
    void OnStarted() override;
    void OnFrame() override;

    // Current turn in degrees, positive counter-clockwise.
    float WheelAngle() const { return _wheelAngle; }

private:
    void OnWheelPress(const platform::UiPointerEvent& e, bool pressed);
    void OnWheelDrag(const platform::UiPointerEvent& e);
    // From the wheel's centre to the touch, in UI units of the root.
    platform::Vec2 FromCentre(const platform::UiPointerEvent& e) const;
    void ShowWheelAngle();

    float _accelValue = 0;
    float _brakeValue = 0;
    bool _accelActive = false;
    bool _brakeActive = false;
    bool _wheelActive = false;
    float _prevWheelAngle = 0;
    float _wheelAngle = 0;
    platform::Ref<platform::SceneObject> _wheelTransf;
    platform::Ref<platform::UiWidget> _wheelWidget;
};
