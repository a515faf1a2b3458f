#pragma once
#include <memory>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
class Material;
class VehicleController;
}  // namespace platform

// The truck's turn signals: the lamps of the side that is on fade up and down (their material's
// glow), the blink clicks at each peak, the HUD arrows follow through the callback, and the
// signal cancels itself once the wheel has been turned by more than 0.4 and brought back to
// within 0.2 of where it was when the signal was set. One blink: 0.2 s up, 0.2 s lit, 0.2 s
// down, 0.2 s dark.
class TurnSignals : public platform::Component {
public:
    static constexpr float kFadeRate = 5;       // glow per second
    static constexpr float kPause = 0.2f;       // s at the top and at the bottom
    static constexpr float kArmTurn = 0.4f;     // steering away from the start that arms the cancel
    static constexpr float kCancelTurn = 0.2f;  // steering back to within this cancels
    static constexpr float kBlinkVolume = 0.3f;

    std::shared_ptr<platform::Material> DirLeftMat, DirRightMat;
    float InitialIntensity = 0.01f;  // the dark level
    std::shared_ptr<platform::AudioClip> BlinkAudio;
    // Plays the clicks; a source on the same object when left empty.
    platform::Ref<platform::AudioSource> BlinkSource;

    bool Left() const { return _left; }
    bool Right() const { return _right; }
    float Intensity() const { return intensityValue; }

    void SetDirLights(bool left, bool right);
    // The lamp materials, shown at the current level.
    void Initialize(std::shared_ptr<platform::Material> left, std::shared_ptr<platform::Material> right);
    // Told (left, right, lit) as a list of three bools whenever the lamps change.
    void SetSignalsCallback(KVTools::CallbackArg callback) { _phaseCallback = std::move(callback); }

    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void Write(float level, bool left, bool right);
    void Tell(bool left, bool right, bool lit);
    float SteeringInput() const;

    platform::Ref<platform::VehicleController> _controller;
    float startValue = 0;
    float intensityValue = 0;
    bool _left = false;
    bool _right = false;
    bool _onphase = true;
    float _turnStart = 0;
    bool _autooff = false;
    double _phaseTime = 0;
    bool _phaseEventDone = false;
    KVTools::CallbackArg _phaseCallback;
};
