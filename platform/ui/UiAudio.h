#pragma once
#include <memory>

namespace platform {

class AudioClip;

// Sounds of the interface (taps, the engine start of the menu): played once, not in space,
// through an audio source the toolkit keeps on the first UI root.
class UiAudio {
public:
    // Nothing happens without a clip or a UI root (logged once).
    static void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    // Scales every interface sound (the effects volume of the options).
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace platform
