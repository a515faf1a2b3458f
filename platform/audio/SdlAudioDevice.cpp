/*
 * Opens SDL's default output for stereo float sound and feeds it by pushing: a caller asks
 * FramesWanted how many frames the queue lacks, then hands samples to Queue. Open takes one
 * reference on SDL's audio subsystem, which is given back on failure or by the destructor after it
 * closes the device.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <algorithm>

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // SDL may change only the rate, so have.freq is kept; format and channel count stay as asked,
    // which the byte sums below rely on.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        error = std::string("SDL audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, have.freq));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::FramesWanted(double) {
    // A frame is two floats, 8 bytes. At 44100 Hz the target is 4410 frames, so 16000 bytes queued
    // (2000 frames) give 2410.
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(_id) / (2 * sizeof(float)));
    int target = static_cast<int>(kAheadSeconds * _rate);
    return std::max(0, target - queued);
}

void SdlAudioDevice::Queue(const float* stereo, int frames) {
    SDL_QueueAudio(_id, stereo, static_cast<Uint32>(frames * 2 * sizeof(float)));
}

}  // namespace platform
