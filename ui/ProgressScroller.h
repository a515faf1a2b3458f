#pragma once
#include <cstdint>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"

namespace platform {
class ScaleTween;
class UiLabel;
class UiSlider;
}  // namespace platform

// An animated number label: steps a whole number from ValueBegin to ValueEnd on a game-time
// timer (about Duration seconds in steps of StepDuration), pulsing the label at each step and
// optionally driving a slider. A count whose start equals its end completes at once; the timer
// stops when the component is switched off or goes.
class ProgressScroller : public platform::Component {
public:
    platform::Ref<platform::UiLabel> ActiveValue;  // none: the label on this object
    platform::Ref<platform::UiSlider> Progress;
    int32_t ProgressBegin = 0;
    int32_t ProgressEnd = 0;
    int32_t ValueBegin = 0;
    int32_t ValueEnd = 0;
    bool ShowSign = false;
    float Duration = 5;
    float StepDuration = 0.25f;

    void PlayProgress(KVTools::Callback completed);
    void Reset();
    // The number shown now.
    int32_t Current() const { return _current; }
    bool Playing() const { return _timer.IsPending(); }

    void OnDisabled() override { _timer.Cancel(); }
    void OnDestroyed() override { _timer.Cancel(); }

protected:
    virtual void UpdateProgress();

private:
    void Setup();
    void OnStepCompleted();
    void Show();

    platform::Ref<platform::ScaleTween> _tws;
    KVTools::Callback _onCompleted;
    int32_t _current = 0;
    int32_t _step = 1;
    int _stepsLeft = 0;
    platform::TimerHandle _timer;
    bool _init = false;
};
