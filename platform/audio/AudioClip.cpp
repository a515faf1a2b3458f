/*
 * Converts between PCM WAV bytes and float samples, and generates short mono sounds from sines and
 * noise. Decoding walks the chunks for the format and the data, then scales the integers to
 * floats; encoding writes a fixed 44-byte header followed by 16-bit samples. LoadWav and WriteWav
 * wrap these two with file access and logging. The generators each fill a Silence buffer sample by
 * sample at kSampleRate.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Builds the value from little-endian bytes whatever the host's order: 44 AC 00 00 (hex) gives
// 44100. The top byte is made unsigned first so that its shift can't run into the sign bit of an
// int.
uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<unsigned char>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>(x >> (8 * i)));
}
void Put16(std::vector<unsigned char>& v, uint16_t x) {
    v.push_back(static_cast<unsigned char>(x));
    v.push_back(static_cast<unsigned char>(x >> 8));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::DecodeWav(const std::vector<unsigned char>& b, std::string name) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = Read32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        size_t available = b.size() - pos - 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && available >= 16) {
            format = Read16(body);
            channels = Read16(body + 2);
            rate = static_cast<int>(Read32(body + 4));
            bits = Read16(body + 14);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            data = body;
            // A chunk may declare more bytes than the buffer holds; a cut-off file then yields the
            // samples that are there.
            dataSize = std::min<size_t>(size, available);
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    // These checks must come before the divisions below, which need nonzero channels and whole
    // bytes per sample.
    if (!data || format != 1 || (bits != 16 && bits != 8) || channels < 1 || channels > 2 || rate <= 0 ||
        rate > 384000)
        return nullptr;
    size_t bytesPerSample = bits / 8;
    // Drops an incomplete last frame. In 16-bit stereo, 11 bytes hold 5 whole samples, of which 4
    // are kept.
    size_t count = dataSize / bytesPerSample / channels * channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // 16-bit samples are signed, while 8-bit ones are unsigned around 128: 0 gives -1 and 255
        // gives about 0.992.
        if (bits == 16) samples[i] = static_cast<int16_t>(Read16(data + i * 2)) / 32768.0f;
        else samples[i] = (data[i] - 128) / 128.0f;
    }
    return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    // If the file doesn't open, the bytes stay empty and DecodeWav refuses them, so both failures
    // end in the same warning.
    if (f) bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // Without a separator the search gives npos, and adding 1 wraps to 0, which keeps the whole
    // path as the name.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    auto clip = DecodeWav(bytes, name);
    if (!clip) Log::Warning("Audio: can't read WAV " + path);
    return clip;
}

std::vector<unsigned char> AudioClip::EncodeWav() const {
    std::vector<unsigned char> v;
    uint32_t dataBytes = static_cast<uint32_t>(_samples.size() * 2);
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header, then the samples.
    Put32(v, 36 + dataBytes);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format body's 16 bytes: PCM tag, channels, rate, bytes per second, bytes per frame and
    // bits per sample. Stereo at 44100 Hz gives 176400 bytes per second and 4 per frame.
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, static_cast<uint16_t>(_channels));
    Put32(v, static_cast<uint32_t>(_rate));
    Put32(v, static_cast<uint32_t>(_rate * _channels * 2));
    Put16(v, static_cast<uint16_t>(_channels * 2));
    Put16(v, 16);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    Put32(v, dataBytes);
    for (float s : _samples) {
        // Clamping first keeps the 16-bit cast from wrapping. Full scale becomes 32767, which
        // DecodeWav reads back as just under 1.
        int x = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(v, static_cast<uint16_t>(static_cast<int16_t>(x)));
    }
    return v;
}

bool AudioClip::WriteWav(const std::string& path) const {
    auto bytes = EncodeWav();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Audio: can't write " + path);
        return false;
    }
    return true;
}

namespace ClipSynth {
namespace {

constexpr float kTwoPi = 6.28318530718f;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f);
}

// Rounds a frequency so a whole number of cycles fits the clip: the loop has no click.
float Loopable(float frequency, float seconds) { return std::max(1.0f, std::round(frequency * seconds)) / seconds; }

}  // namespace

std::shared_ptr<AudioClip> Tone(float frequency, float seconds, float amplitude) {
    auto s = Silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(kTwoPi * frequency * i / kSampleRate);
    return std::make_shared<AudioClip>("tone", kSampleRate, 1, std::move(s));
}

std::shared_ptr<AudioClip> EngineHum(float seconds) {
    auto s = Silence(seconds);
    // Over 0.5 s, 45 Hz would make 22.5 cycles; that rounds to 23, so the hum plays at 46 Hz. The
    // harmonics are whole multiples and therefore close their cycles too.
    float f0 = Loopable(45, seconds), wobble = Loopable(7, seconds);
    const float harmonics[] = {1, 0.6f, 0.45f, 0.25f, 0.15f};
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int h = 0; h < 5; ++h) v += harmonics[h] * std::sin(kTwoPi * f0 * (h + 1) * t + h);
        // The firing rhythm: a slow throb on the amplitude.
        v *= 0.75f + 0.25f * std::sin(kTwoPi * wobble * t);
        s[i] = 0.25f * v;
    }
    return std::make_shared<AudioClip>("engine_hum", kSampleRate, 1, std::move(s));
}

std::shared_ptr<AudioClip> Horn(float seconds) {
    auto s = Silence(seconds);
    float a = Loopable(311, seconds), b = Loopable(370, seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        // Odd harmonics give the reedy, square-ish tone of an air horn.
        for (int h = 1; h <= 7; h += 2) v += (std::sin(kTwoPi * a * h * t) + std::sin(kTwoPi * b * h * t)) / h;
        s[i] = 0.18f * v;
    }
    return std::make_shared<AudioClip>("horn", kSampleRate, 1, std::move(s));
}

std::shared_ptr<AudioClip> BlinkClick() {
    auto s = Silence(0.03f);
    // The fixed seed makes the click the same on each run.
    uint32_t noise = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits run from 0 to 16777215, which maps to -1 up to just under 1.
        float n = (noise >> 8) / 8388608.0f - 1.0f;
        // By the end of the 0.03 s the decay is down to about e^-7.5, or 0.0006, so the cut at the
        // end isn't heard as a second click.
        s[i] = std::exp(-t * 250) * (0.5f * n + 0.5f * std::sin(kTwoPi * 2200 * t));
    }
    return std::make_shared<AudioClip>("blink_click", kSampleRate, 1, std::move(s));
}

std::shared_ptr<AudioClip> Chime() {
    auto s = Silence(0.9f);
    const float notes[2] = {880.0f, 1318.5f};
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int n = 0; n < 2; ++n) {
            float start = n * 0.15f;
            if (t < start) continue;
            // Time counts from the note's own start, so its sines begin at zero and its decay at
            // full level. The second note enters at 0.15 s over the fading first.
            float u = t - start;
            v += std::exp(-u * 5) * (std::sin(kTwoPi * notes[n] * u) + 0.3f * std::sin(kTwoPi * notes[n] * 2 * u));
        }
        s[i] = 0.3f * v;
    }
    return std::make_shared<AudioClip>("chime", kSampleRate, 1, std::move(s));
}

}  // namespace ClipSynth
}  // namespace platform
