#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioGroup.h"
#include "platform/core/Component.h"

namespace platform {

class AudioClip;
class Audio;

// Plays a clip at its object. Volume 0 to 1; pitch scales the playback speed (and the tone);
// with a spatial blend above 0 the volume falls with distance from the listener, fully at 1:
// 1 within MinDistance, then MinDistance / distance, down to 0 at MaxDistance.
//
// The audio service advances playing sources every frame, also with the null device (nothing is
// heard, but IsPlaying turns false when a clip ends as it would). Sources stop
// when their object is deactivated or the component disabled, and go on from where they were
// when they are paused (Pause / the service's global pause).
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)) {}
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The mixer group whose volume scales this source (effects unless set).
    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group) { _group = group; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // Starts when the component is first enabled.
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    float SpatialBlend() const { return _spatial; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    void SetDistances(float minDistance, float maxDistance);

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at this source's volume × scale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    // Position in the clip, seconds.
    float Time() const;
    void SetTime(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Audio;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position;
        float volume;
    };
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    AudioGroup _group = AudioGroup::Effects;
    bool _playOnEnable = false;
    float _spatial = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _playing = false;
    bool _paused = false;
    double _position = 0;  // in clip frames
    std::vector<OneShot> _oneShots;
    Audio* _registeredWith = nullptr;
    int _registryIndex = -1;
};

// Where the player hears from: the audio service uses the first enabled listener for spatial
// sources.
class AudioListener : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace platform
