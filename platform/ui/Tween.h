#pragma once
#include "platform/core/Component.h"
#include "platform/ui/TweenCurve.h"
#include "platform/ui/UiCallbackList.h"

namespace platform {

// Moves a value between two ends over a duration. The factor runs from 0 (the "from" end) to 1
// (the "to" end); playing forward moves it toward 1, playing in reverse toward 0.
//
// A tween runs while its component is enabled: Play enables it, reaching the end of the play
// disables it and then runs every finished callback (each time an end is reached; callbacks
// stay in the list until removed). Enabling the component resumes the last play. With a
// duration of 0 a play reaches its end inside the call. Tweens added to an object start idle.
//
// Game time stops with the time scale; a real-time tween runs on while time is stopped.
class Tween : public Component {
public:
    Tween();

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }
    const TweenCurve& Curve() const { return _curve; }
    void SetCurve(TweenCurve curve) { _curve = std::move(curve); }
    bool RealTime() const { return _realTime; }
    void SetRealTime(bool realTime) { _realTime = realTime; }

    // The position in time, 0 to 1. SetFactor moves it without applying the value.
    float Factor() const { return _factor; }
    void SetFactor(float factor);
    // Moves the factor and applies the value there (no callbacks).
    void SampleAt(float factor);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    bool PlaysForward() const { return _forward; }
    // Back to the "from" end at once, value applied; the tween stays as it was (running or not).
    void ResetToStart();

    // The finished callbacks: Set, Add, Remove, Clear, Count.
    UiCallbackList& Finished() { return _finished; }
    const UiCallbackList& Finished() const { return _finished; }

    void OnFrame() override;

protected:
    // Applies the value at this point between the ends (the curve already applied).
    virtual void Apply(float t) = 0;

private:
    void Finish();

    float _duration = 1;
    TweenCurve _curve;
    bool _realTime = false;
    float _factor = 0;
    bool _forward = true;
    UiCallbackList _finished;
};

}  // namespace platform
