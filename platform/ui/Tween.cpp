/*
 * Steps a factor by frame time, maps it through the curve and hands the result to the subclass's
 * Apply. Play sets the direction and enables the component, then OnFrame does the stepping until
 * Finish.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/core/FrameTime.h"

namespace platform {

Tween::Tween() { SetEnabled(false); }

void Tween::SetFactor(float factor) { _factor = std::clamp(factor, 0.0f, 1.0f); }

void Tween::SampleAt(float factor) {
    SetFactor(factor);
    Apply(_curve.Evaluate(_factor));
}

// The factor is kept, so reversing midway continues from where it stands.
void Tween::Play(bool forward) {
    _forward = forward;
    SetEnabled(true);
    if (_duration <= 0) {
        _factor = forward ? 1.0f : 0.0f;
        Finish();
    }
}

void Tween::ResetToStart() { SampleAt(0); }

void Tween::OnFrame() {
    float dt = _realTime ? FrameTime::RealDelta() : FrameTime::Delta();
    if (_duration <= 0) {
        _factor = _forward ? 1.0f : 0.0f;
    } else {
        // With a duration of 2 and a dt of 0.5 the factor moves by 0.25. The clamp makes it land
        // exactly on 0 or 1.
        _factor = std::clamp(_factor + (_forward ? dt : -dt) / _duration, 0.0f, 1.0f);
    }
    bool atEnd = _forward ? _factor >= 1.0f : _factor <= 0.0f;
    if (atEnd) {
        Finish();
    } else {
        Apply(_curve.Evaluate(_factor));
    }
}

void Tween::Finish() {
    Apply(_curve.Evaluate(_factor));
    // Disabled before the callbacks so that a callback may play the tween again.
    SetEnabled(false);
    _finished.Invoke();
}

}  // namespace platform
