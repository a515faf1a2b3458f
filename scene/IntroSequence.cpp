/*
 * Adds up game time on each frame, derives the title's alpha from it and fires Finished once;
 * EveryFrame goes on firing after that.
 */
#include "scene/IntroSequence.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/ui/UiElement.h"

void IntroSequence::OnFrame() {
    if (EveryFrame) EveryFrame();
    if (_finished) return;
    _elapsed += platform::FrameTime::Delta();
    if (auto* view = TitleView.Get()) view->SetAlpha(TitleAlpha());
    if (_elapsed >= Duration) {
        _finished = true;
        if (Finished) Finished();
    }
}

// At 0.3 s of 2.5 with a 0.6 s fade, min(0.5, 3.67) gives 0.5.
float IntroSequence::TitleAlpha() const {
    if (FadeTime <= 0) return _finished ? 0.0f : 1.0f;
    float in = _elapsed / FadeTime;
    float out = (Duration - _elapsed) / FadeTime;
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}
