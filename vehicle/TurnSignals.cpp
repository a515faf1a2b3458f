/*
 * Steps a blink through a rising phase that ends lit and a falling phase that ends dark, with
 * _phaseTime as the moment before which the phase may not move. SetDirLights restarts the cycle,
 * OnPhysicsStep advances it and watches the steering for the cancel, and both write the glow and
 * report through Tell. State is updated before each report, because the handler may call
 * SetDirLights from inside it.
 */
#include "vehicle/TurnSignals.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/vehicle/VehicleController.h"

void TurnSignals::OnCreated() {
    _controller = Object()->GetComponent<platform::VehicleController>();
    if (!BlinkSource) BlinkSource = Object()->GetComponent<platform::AudioSource>();
    startValue = intensityValue = InitialIntensity;
    Write(InitialIntensity, true, true);
}

void TurnSignals::Initialize(std::shared_ptr<platform::Material> left, std::shared_ptr<platform::Material> right) {
    DirLeftMat = std::move(left);
    DirRightMat = std::move(right);
    Write(intensityValue, true, true);
}

void TurnSignals::Write(float level, bool left, bool right) {
    if (left && DirLeftMat) DirLeftMat->SetEmissiveIntensity(level);
    if (right && DirRightMat) DirRightMat->SetEmissiveIntensity(level);
}

void TurnSignals::Tell(bool left, bool right, bool lit) {
    // Copied first: the handler may switch the signals again.
    KVTools::CallbackArg callback = _phaseCallback;
    if (callback) callback(std::vector<std::any>{left, right, lit});
}

// Without a controller this is 0, so the turn measured in OnPhysicsStep stays 0 and cannot arm the
// cancel.
float TurnSignals::SteeringInput() const {
    platform::VehicleController* c = _controller.Get();
    return c ? c->RawSteering() : 0;
}

// Passing false for both sides switches the signals off, and OnPhysicsStep then returns at once.
void TurnSignals::SetDirLights(bool left, bool right) {
    _left = left;
    _right = right;
    _turnStart = SteeringInput();
    _phaseTime = platform::FrameTime::Now();
    // Every signal starts dark and rising, and must be armed anew before it can cancel.
    intensityValue = startValue;
    _onphase = true;
    _autooff = false;
    // Both lamps are written dark, since the step writes only the side that is on and would leave
    // the other one glowing.
    Write(InitialIntensity, true, true);
    Tell(left, right, false);
}

void TurnSignals::OnPhysicsStep() {
    if (!_left && !_right) return;
    const double now = platform::FrameTime::Now();
    const float step = platform::FrameTime::FixedDelta();
    if (_onphase) {
        if (now >= _phaseTime) {
            if (intensityValue < startValue + 1) {
                intensityValue += kFadeRate * step;
                Write(intensityValue, _left, _right);
            } else {
                _onphase = false;
                _phaseTime = now + kPause;
                _phaseEventDone = false;
                Tell(_left, _right, true);
                if (platform::AudioSource* audio = BlinkSource.Get(); audio && BlinkAudio)
                    audio->PlayOneShot(BlinkAudio, kBlinkVolume);
            }
        }
    } else if (now >= _phaseTime) {
        // The callback hears "dark" once, as the fade down begins and not when it ends.
        if (!_phaseEventDone) {
            _phaseEventDone = true;
            Tell(_left, _right, false);
        }
        if (intensityValue > startValue) {
            intensityValue -= kFadeRate * step;
            Write(intensityValue, _left, _right);
        } else {
            _onphase = true;
            _phaseTime = now + kPause;
        }
    }
    if (!_left && !_right) return;  // a handler switched them off

    float turned = std::abs(_turnStart - SteeringInput());
    // Set at steering 0.1, a turn to 0.6 (0.5 away) arms the cancel and a return to 0.25 (0.15
    // away) performs it.
    if (!_autooff) {
        if (turned > kArmTurn) _autooff = true;
    } else if (turned < kCancelTurn) {
        _left = _right = false;
        _autooff = false;
        intensityValue = startValue;
        Write(InitialIntensity, true, true);
        Tell(false, false, false);
    }
}
