#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A sound: mono or stereo float samples (-1 to 1), interleaved, at a sample rate.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
        : _name(std::move(name)), _rate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _rate; }
    int Channels() const { return _channels; }
    const std::vector<float>& Samples() const { return _samples; }
    int FrameCount() const { return _channels > 0 ? static_cast<int>(_samples.size()) / _channels : 0; }
    float Length() const { return _rate > 0 ? static_cast<float>(FrameCount()) / _rate : 0; }

    // 16-bit PCM WAV files (mono or stereo). A file that can't be read gives nothing (logged).
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> DecodeWav(const std::vector<unsigned char>& bytes, std::string name = {});
    std::vector<unsigned char> EncodeWav() const;
    bool WriteWav(const std::string& path) const;

private:
    std::string _name;
    int _rate = 44100;
    int _channels = 1;
    std::vector<float> _samples;
};

// The game's sounds, made in code (also written as WAV files by tools/wavgen).
namespace ClipSynth {
constexpr int kSampleRate = 44100;
// A looping diesel hum: low fundamental with harmonics and a little rumble; loops seamlessly.
std::shared_ptr<AudioClip> EngineHum(float seconds = 1.0f);
// A two-tone truck horn (loopable while held).
std::shared_ptr<AudioClip> Horn(float seconds = 1.0f);
// The short click of a turn-signal relay.
std::shared_ptr<AudioClip> BlinkClick();
// A soft rising two-note chime (rewards, messages).
std::shared_ptr<AudioClip> Chime();
// A sine tone (tests, menus).
std::shared_ptr<AudioClip> Tone(float frequency, float seconds, float amplitude = 0.5f);
}  // namespace ClipSynth

}  // namespace platform
