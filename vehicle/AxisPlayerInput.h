#pragma once
#include "platform/core/Ref.h"
#include "vehicle/PlayerInput.h"

namespace platform {
class UiSlider;
}

// Two HUD sliders that rest in the middle: one steers, the other is throttle above the middle
// and brake below it. A slider that is let go springs back to the middle. On a desktop the
// keyboard axes "Horizontal" and "Vertical" move the sliders too.
class AxisPlayerInput : public PlayerInput {
public:
    platform::Ref<platform::UiSlider> Steering, Accelerator;
    // The touch areas whose presses hold the sliders.
    platform::Ref<platform::SceneObject> SteerObject, AccelObject;

    static constexpr float kRest = 0.5f;
    static constexpr float kDeadBand = 0.1f;
    static constexpr float kSteerReturn = 2;  // slider units per second
    static constexpr float kAccelReturn = 4;

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    bool _steeringActive = false;
    bool _accelActive = false;
};
