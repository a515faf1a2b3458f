#pragma once
#include <array>

#include "platform/core/Ref.h"
#include "vehicle/PlayerInput.h"

// Steering by tilting the device (on a desktop the simulated tilt of the arrow keys or the
// mouse), smoothed over the last ten input calls; accelerate and brake are HUD buttons.
class TiltPlayerInput : public PlayerInput {
public:
    platform::Ref<platform::SceneObject> AccelObject, BrakeObject;

    static constexpr int kSamples = 10;
    // Sideways acceleration (g) for full lock: 2 × x.
    static constexpr float kTiltGain = 2;
    static constexpr float kAccelRise = 2, kAccelFall = 4;
    static constexpr float kBrakeRise = 1.25f, kBrakeFall = 4;

    void GetInput(float& throttle, float& brake, float& steering, float& handbrake) override;
    // Showing clears the pedals; the tilt samples stay.
    void Show(bool show) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    float _accelValue = 0;
    float _brakeValue = 0;
    std::array<float, kSamples> _steerVals{};
    int _steerIdx = 0;
    bool _accelActive = false;
    bool _brakeActive = false;
};
