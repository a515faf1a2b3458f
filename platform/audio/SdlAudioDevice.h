#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/Audio.h"

namespace platform {

// SDL's default output, fed from the game's thread by queueing (no callback thread): each frame
// the mixer tops the queue up to about kAheadSeconds of sound.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr double kAheadSeconds = 0.1;
    // nullptr and error when there is no device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    bool Real() const override { return true; }
    int SampleRate() const override { return _rate; }
    int FramesWanted(double realDelta) override;
    void Queue(const float* stereo, int frames) override;

private:
    SdlAudioDevice(SDL_AudioDeviceID id, int rate) : _id(id), _rate(rate) {}
    SDL_AudioDeviceID _id;
    int _rate;
};

}  // namespace platform
