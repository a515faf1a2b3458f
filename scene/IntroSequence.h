#pragma once
#include <string>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiElement;
}

// The intro's title sequence: the title fades in, holds and fades out over Duration seconds of
// game time, then Finished fires once. EveryFrame fires on each of its frames.
class IntroSequence : public platform::Component {
public:
    std::string Title;
    std::string Subtitle;
    float Duration = 2.5f;
    float FadeTime = 0.6f;
    // The drawn title (and what hangs under it), faded with TitleAlpha; may be empty.
    platform::Ref<platform::UiElement> TitleView;
    KVTools::Callback Finished;
    KVTools::Callback EveryFrame;

    void OnFrame() override;

    // How visible the title is now, 0 to 1 (what the screen draws).
    float TitleAlpha() const;
    bool IsFinished() const { return _finished; }

private:
    float _elapsed = 0;
    bool _finished = false;
};
