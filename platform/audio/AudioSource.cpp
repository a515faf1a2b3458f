/*
 * Holds the playback state that the audio service reads and advances as it mixes. Enabling
 * registers the source and then starts it if asked; disabling stops it and its one-shots before it
 * leaves the registry. Listeners register in the same way but keep no pointer to the service.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"

namespace platform {

AudioSource::~AudioSource() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    _position = 0;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.0f, 8.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatial = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetDistances(float minDistance, float maxDistance) {
    // The lower bound keeps the falloff's ratio above zero, and the maximum can't drop below the
    // minimum: (5, 2) becomes 5 and 5.
    _minDistance = std::max(0.01f, minDistance);
    _maxDistance = std::max(_minDistance, maxDistance);
}

void AudioSource::Play() {
    _position = 0;
    _playing = _clip != nullptr && _clip->FrameCount() > 0;
    _paused = false;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _position = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // Has no effect while only one-shots are sounding.
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || clip->FrameCount() == 0 || !IsActiveAndEnabled()) return;
    _oneShots.push_back({std::move(clip), 0.0, std::clamp(volumeScale, 0.0f, 1.0f)});
}

float AudioSource::Time() const {
    return _clip && _clip->SampleRate() > 0 ? static_cast<float>(_position / _clip->SampleRate()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    // Stops at the last frame, so seeking past the end still leaves one to play. For an empty clip
    // the inner max keeps the upper bound from going below 0.
    _position = std::clamp(static_cast<double>(seconds) * _clip->SampleRate(), 0.0,
                           static_cast<double>(std::max(0, _clip->FrameCount() - 1)));
}

void AudioSource::OnEnabled() {
    if (Audio* a = Audio::Current()) a->Add(*this);
    if (_playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
    // Uses the stored service rather than the current one, which may be gone or different by now.
    if (_registeredWith) _registeredWith->Remove(*this);
}

void AudioListener::OnEnabled() {
    if (Audio* a = Audio::Current()) a->AddListener(*this);
}

void AudioListener::OnDisabled() {
    if (Audio* a = Audio::Current()) a->RemoveListener(*this);
}

}  // namespace platform
