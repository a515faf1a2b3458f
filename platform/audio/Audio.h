#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioGroup.h"
#include "platform/core/RuntimeSystem.h"
#include "platform/math/Math.h"

namespace platform {

class AudioSource;
class AudioListener;
class AudioDevice;

// The audio service: mixes every playing source into the output device once per frame, on the
// game's thread. Global volume (0 to 1) scales everything; global pause holds every source where
// it is (the game's pause menus) until un-paused; each group's volume scales its sources. Game code finds it with
// Runtime::Current().Get<Audio>() or Audio::Current().
class Audio : public RuntimeSystem {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio() override;

    int Priority() const override { return 200; }
    void EndFrame() override;

    static Audio* Current();

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float GroupVolume(AudioGroup group) const;
    void SetGroupVolume(AudioGroup group, float volume);
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    // False for the null device (nothing is heard; sources still advance).
    bool HasDevice() const;
    int SampleRate() const { return _rate; }

    // Mixes `frames` stereo frames of what would be heard now into out (2 × frames floats) and
    // advances every source by that much. The frame loop calls it; tests call it directly.
    void Mix(float* out, int frames);
    // Advances the sources by real seconds without output (the null device's way).
    void Advance(double seconds);

    // Registries, kept by the components.
    void Add(AudioSource& s);
    void Remove(AudioSource& s);
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    int PlayingCount() const;

private:
    float SourceGain(const AudioSource& s, const Vec3& listener, bool hasListener) const;
    std::unique_ptr<AudioDevice> _device;
    float _volume = 1;
    float _groupVolumes[static_cast<int>(AudioGroup::Count)] = {1, 1};
    bool _paused = false;
    int _rate = 44100;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    std::vector<float> _mixBuffer;
};

// The output: SDL's audio device, or nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool Real() const = 0;
    virtual int SampleRate() const { return 44100; }
    // How many stereo frames the device wants now to stay about `aheadSeconds` ahead.
    virtual int FramesWanted(double realDelta) = 0;
    virtual void Queue(const float* stereo, int frames) = 0;
};

// No device: asks for exactly the frame's worth of sound and throws it away.
class NullAudioDevice : public AudioDevice {
public:
    bool Real() const override { return false; }
    int FramesWanted(double realDelta) override;
    void Queue(const float*, int) override {}

private:
    double _carry = 0;
};

}  // namespace platform
