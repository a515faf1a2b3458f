/*
 * Polls the window focus each frame and turns a change of it into a single Pause or Resume, with
 * _paused as the latch between them. Pause saves the time scale and the audio state that Resume
 * writes back, so Resume belongs only after a Pause.
 */
#include "scene/BackgroundPause.h"

#include "platform/audio/Audio.h"
#include "platform/core/FrameTime.h"
#include "platform/log/Log.h"
#include "platform/window/Screen.h"

void BackgroundPause::OnFrame() {
    platform::Screen* screen = platform::Screen::Current();
    // With no screen the game counts as focused, so a run without a window is not paused.
    const bool focused = !screen || screen->HasFocus();
    if (!focused && !_paused) Pause();
    else if (focused && _paused) Resume();
}

void BackgroundPause::OnDisabled() {
    // The time scale is global, so a pause must not outlive the component that would lift it.
    if (_paused) Resume();
}

void BackgroundPause::Pause() {
    _paused = true;
    // Read before the scale is zeroed; the other way round Resume would restore 0 and time would
    // stay frozen.
    _scaleBefore = platform::FrameTime::Scale();
    platform::FrameTime::SetScale(0);
    if (platform::Audio* audio = platform::Audio::Current()) {
        _audioPausedBefore = audio->Paused();
        audio->SetPaused(true);
    }
    platform::Log::Info("In the background: the drive waits");
}

void BackgroundPause::Resume() {
    _paused = false;
    platform::FrameTime::SetScale(_scaleBefore);
    if (platform::Audio* audio = platform::Audio::Current()) audio->SetPaused(_audioPausedBefore);
}
