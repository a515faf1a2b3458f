/*
 * Counts a label from ValueBegin to ValueEnd in equal whole steps, the last one cut to fit.
 * PlayProgress works out the step size and count and starts a timer; OnStepCompleted then moves
 * the number, updates label, slider and pulse, and sets the next timer until the end is reached.
 * The completion callback runs once per count, and not at all after Reset.
 */
#include "ui/ProgressScroller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"

// Runs once, from whichever of PlayProgress and Reset comes first.
void ProgressScroller::Setup() {
    if (_init) return;
    _init = true;
    if (!ActiveValue) ActiveValue = Object()->GetComponent<platform::UiLabel>();
    if (platform::UiLabel* label = ActiveValue.Get()) {
        label->SetText("");
        _tws = label->Object()->GetComponent<platform::ScaleTween>();
    }
}

void ProgressScroller::PlayProgress(KVTools::Callback completed) {
    Setup();
    _timer.Cancel();
    _onCompleted = std::move(completed);
    const float step = StepDuration > 0 ? StepDuration : 0.25f;
    // At least one step, however short Duration is. The defaults give 5 / 0.25 = 20.
    const int n = std::max(1, static_cast<int>(std::lround(Duration / step)));
    if (platform::ScaleTween* pulse = _tws.Get()) pulse->SetDuration(step);
    // In 64 bits, because the difference of two 32-bit values can overflow 32.
    const int64_t d = static_cast<int64_t>(ValueEnd) - ValueBegin;
    // Rounded up so that the count never takes more than n steps. From 0 to 50 with n = 20 the
    // size is 69 / 20 = 3, and 52 / 3 = 17 steps are needed: sixteen reach 48, the last is cut to
    // 50.
    const int64_t size = std::max<int64_t>(1, (std::llabs(d) + n - 1) / n);
    _step = static_cast<int32_t>(d < 0 ? -size : size);
    _current = ValueBegin;
    _stepsLeft = static_cast<int>((std::llabs(d) + size - 1) / size);
    if (_stepsLeft == 0) {
        // Nothing to count: the end is shown and the count is complete at once.
        Show();
        UpdateProgress();
        // The member is emptied before the call, so a callback that starts a new count does not
        // lose its own new callback.
        if (KVTools::Callback done = std::exchange(_onCompleted, nullptr)) done();
        return;
    }
    platform::Ref<ProgressScroller> self(this);
    _timer = After(step, [self] {
        if (ProgressScroller* s = self.Get()) s->OnStepCompleted();
    });
}

void ProgressScroller::OnStepCompleted() {
    const int64_t next = static_cast<int64_t>(_current) + _step;
    // Clamped on the side the count is heading for, so an uneven last step lands on ValueEnd.
    _current = static_cast<int32_t>(_step > 0 ? std::min<int64_t>(next, ValueEnd) : std::max<int64_t>(next, ValueEnd));
    --_stepsLeft;
    Show();
    UpdateProgress();
    if (platform::ScaleTween* pulse = _tws.Get()) {
        pulse->ResetToStart();
        pulse->PlayForward();
    }
    if (_current == ValueEnd || _stepsLeft <= 0) {
        _current = ValueEnd;
        if (KVTools::Callback done = std::exchange(_onCompleted, nullptr)) done();
        return;
    }
    platform::Ref<ProgressScroller> self(this);
    _timer = After(StepDuration > 0 ? StepDuration : 0.25f, [self] {
        if (ProgressScroller* s = self.Get()) s->OnStepCompleted();
    });
}

void ProgressScroller::Show() {
    platform::UiLabel* label = ActiveValue.Get();
    if (!label) return;
    // Zero gets the plus sign too; a negative number brings its own minus.
    label->SetText((ShowSign && _current >= 0 ? "+" : "") + std::to_string(_current));
}

void ProgressScroller::UpdateProgress() {
    platform::UiSlider* slider = Progress.Get();
    if (!slider || ProgressEnd == 0) return;
    // The counted number is added to the starting amount: begin 20, current 30 and end 100 put the
    // slider at 0.5.
    slider->SetValue(std::clamp(static_cast<float>(ProgressBegin + _current) / static_cast<float>(ProgressEnd), 0.0f, 1.0f));
}

void ProgressScroller::Reset() {
    Setup();
    _timer.Cancel();
    // Dropped without being run: a count that is reset never reports completion.
    _onCompleted = nullptr;
    _current = ValueBegin = ValueEnd = 0;
    if (platform::UiLabel* label = ActiveValue.Get()) label->SetText("");
    if (platform::ScaleTween* pulse = _tws.Get()) pulse->ResetToStart();
    if (platform::UiSlider* slider = Progress.Get(); slider && ProgressEnd != 0)
        slider->SetValue(std::clamp(static_cast<float>(ProgressBegin) / static_cast<float>(ProgressEnd), 0.0f, 1.0f));
}
