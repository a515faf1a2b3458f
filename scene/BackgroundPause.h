#pragma once
#include "platform/core/Component.h"

// The game does not run in the background: while the window has lost focus (or is minimised)
// time stands and the sound is paused; both come back as they were when the focus returns.
class BackgroundPause : public platform::Component {
public:
    bool Paused() const { return _paused; }

    void OnFrame() override;
    void OnDisabled() override;

private:
    void Pause();
    void Resume();

    bool _paused = false;
    float _scaleBefore = 1;
    bool _audioPausedBefore = false;
};
