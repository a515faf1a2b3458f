/*
 * Mixes the registered sources into interleaved stereo floats and hands them to a device. EndFrame
 * asks the device how many frames it wants and runs Mix, which works out one gain per source, lets
 * MixClip add and advance its clip and one-shots, and clamps the sum. With a null output the same
 * path runs without writing samples, so positions and endings move on as if heard. Sources are
 * held as raw pointers and store their own registry index, so both sides must change together.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {

Audio::Audio(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {
    if (!_device) _device = std::make_unique<NullAudioDevice>();
    _rate = _device->SampleRate();
    _sources.reserve(256);
}

Audio::~Audio() {
    // Sources may outlive the service; clearing their back pointer keeps their own destructors
    // from calling Remove on it.
    for (AudioSource* s : _sources) {
        s->_registeredWith = nullptr;
        s->_registryIndex = -1;
    }
}

Audio* Audio::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Get<Audio>() : nullptr;
}

bool Audio::HasDevice() const { return _device->Real(); }
void Audio::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

float Audio::GroupVolume(AudioGroup group) const {
    int g = static_cast<int>(group);
    return g >= 0 && g < static_cast<int>(AudioGroup::Count) ? _groupVolumes[g] : 0;
}

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    int g = static_cast<int>(group);
    if (g >= 0 && g < static_cast<int>(AudioGroup::Count)) _groupVolumes[g] = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Add(AudioSource& s) {
    if (s._registeredWith == this) return;
    s._registeredWith = this;
    s._registryIndex = static_cast<int>(_sources.size());
    _sources.push_back(&s);
}

void Audio::Remove(AudioSource& s) {
    if (s._registeredWith != this) return;
    int i = s._registryIndex;
    // The last source fills the gap, which avoids a search and a shift but changes the order.
    // Removing index 1 of four moves index 3 to 1, so the moved source's stored index has to
    // follow.
    _sources[i] = _sources.back();
    _sources[i]->_registryIndex = i;
    _sources.pop_back();
    s._registeredWith = nullptr;
    s._registryIndex = -1;
}

void Audio::AddListener(AudioListener& l) {
    if (std::find(_listeners.begin(), _listeners.end(), &l) == _listeners.end()) _listeners.push_back(&l);
}

void Audio::RemoveListener(AudioListener& l) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), &l), _listeners.end());
}

int Audio::PlayingCount() const {
    int n = 0;
    for (const AudioSource* s : _sources) n += s->IsPlaying() || !s->_oneShots.empty();
    return n;
}

float Audio::SourceGain(const AudioSource& s, const Vec3& listener, bool hasListener) const {
    if (s._mute) return 0;
    float gain = s._volume * _volume * GroupVolume(s._group);
    if (s._spatial > 0 && hasListener && s.Object()) {
        float d = glm::length(s.Object()->GetTransform().Position() - listener);
        // With a minimum of 2 and a maximum of 50, a distance of 8 gives 2 / 8 = 0.25. At a
        // spatial blend of 0.5 the gain is then scaled by 1 - 0.75 * 0.5 = 0.625.
        float att = d <= s._minDistance ? 1 : d >= s._maxDistance ? 0 : s._minDistance / d;
        gain *= 1 + (att - 1) * s._spatial;
    }
    return gain;
}

namespace {

// Adds `frames` output frames of a clip from `position` (in clip frames) at `step` clip frames per
// output frame; returns false when a one-time clip ran out.
bool MixClip(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out, int frames) {
    const std::vector<float>& data = clip.Samples();
    int count = clip.FrameCount();
    int ch = clip.Channels();
    if (count <= 0) return false;
    for (int f = 0; f < frames; ++f) {
        if (position >= count) {
            if (!loop) return false;
            // The fraction is kept, so the loop stays in time: 100.5 in a clip of 100 frames goes
            // on at 0.5.
            position = std::fmod(position, static_cast<double>(count));
        }
        if (out && gain > 0) {
            int i0 = static_cast<int>(position);
            // The last frame blends towards the first when looping and towards itself otherwise,
            // so the read stays inside the clip.
            int i1 = i0 + 1 < count ? i0 + 1 : (loop ? 0 : i0);
            float t = static_cast<float>(position - i0);
            float l = data[i0 * ch] + (data[i1 * ch] - data[i0 * ch]) * t;
            float r = ch > 1 ? data[i0 * ch + 1] + (data[i1 * ch + 1] - data[i0 * ch + 1]) * t : l;
            out[f * 2] += l * gain;
            out[f * 2 + 1] += r * gain;
        }
        position += step;
    }
    // Reports the end in the block that reaches it rather than at the next call.
    if (position >= count && !loop) return false;
    return true;
}

}  // namespace

void Audio::Mix(float* out, int frames) {
    if (frames <= 0) return;
    if (out) std::fill(out, out + frames * 2, 0.0f);
    // Global pause holds every source where it is.
    if (_paused) return;
    // Without an active listener, spatial sources play without distance falloff.
    Vec3 listener(0);
    bool hasListener = false;
    for (AudioListener* l : _listeners)
        if (l->IsActiveAndEnabled() && l->Object()) {
            listener = l->Object()->GetTransform().Position();
            hasListener = true;
            break;
        }
    for (AudioSource* s : _sources) {
        if (!s->_playing && s->_oneShots.empty()) continue;
        if (s->_paused) continue;
        float gain = SourceGain(*s, listener, hasListener);
        if (s->_playing && s->_clip) {
            // A 22050 Hz clip at pitch 1 on a 44100 Hz device moves half a clip frame per output
            // frame.
            double step = s->_pitch * s->_clip->SampleRate() / static_cast<double>(_rate);
            if (!MixClip(*s->_clip, s->_position, step, s->_loop, gain, out, frames)) {
                s->_playing = false;
                s->_position = 0;
            }
        }
        for (auto& shot : s->_oneShots) {
            double step = s->_pitch * shot.clip->SampleRate() / static_cast<double>(_rate);
            // A finished shot is only marked here by dropping its clip; erasing waits until the
            // loop over the vector is done.
            if (!MixClip(*shot.clip, shot.position, step, false, gain * shot.volume, out, frames)) shot.clip.reset();
        }
        s->_oneShots.erase(std::remove_if(s->_oneShots.begin(), s->_oneShots.end(),
                                          [](const AudioSource::OneShot& o) { return !o.clip; }),
                           s->_oneShots.end());
    }
    if (out)
        for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Audio::Advance(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * _rate));
    Mix(nullptr, frames);
}

void Audio::EndFrame() {
    Runtime* rt = Runtime::TryCurrent();
    double dt = rt ? rt->Time().realDelta : 1.0 / 30.0;
    int frames = _device->FramesWanted(dt);
    if (frames <= 0) return;
    if (!_device->Real()) {
        Mix(nullptr, frames);
        return;
    }
    _mixBuffer.resize(static_cast<size_t>(frames) * 2);
    Mix(_mixBuffer.data(), frames);
    _device->Queue(_mixBuffer.data(), frames);
}

int NullAudioDevice::FramesWanted(double realDelta) {
    // The fraction of a frame is carried over so that rounding down loses no time. Deltas of
    // 0.0101 s need 445.41 frames each and give 445, 445, then 446.
    double exact = realDelta * SampleRate() + _carry;
    int frames = static_cast<int>(exact);
    _carry = exact - frames;
    return frames;
}

}  // namespace platform
