#pragma once
#include "platform/core/Ref.h"
#include "vehicle/PlayerInput.h"

// Four HUD buttons: steer left, steer right, accelerate and brake. Holding one ramps its value
// up; letting go ramps it back down.
class ButtonPlayerInput : public PlayerInput {
public:
    platform::Ref<platform::SceneObject> SteerLeftObject, SteerRightObject, AccelObject, BrakeObject;

    static constexpr float kAccelRise = 2, kAccelFall = 4;  // per second
    static constexpr float kBrakeRise = 1.25f, kBrakeFall = 4;
    static constexpr float kSteerRise = 1, kSteerReturn = 2;

    bool Accel() const { return _accelActive; }
    bool Brake() const { return _brakeActive; }

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    // Showing clears what was held meanwhile, so no button sticks.
    void Show(bool show) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    float _steerValue = 0;
    float _accelValue = 0;
    float _brakeValue = 0;
    bool _steerLeftActive = false;
    bool _steerRightActive = false;
    bool _accelActive = false;
    bool _brakeActive = false;
};
