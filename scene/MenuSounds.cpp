/*
 * Computes the menu's music and engine start sample by sample instead of loading recordings. Each
 * function makes its clip on the first call, inside a static initializer that C++ runs only once,
 * and returns the same shared clip afterwards.
 */
#include "scene/MenuSounds.h"

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace MenuSounds {

namespace {
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// Twelve semitones double the pitch: 0 gives 220 Hz, 12 gives 440 and -24 gives 55.
float Note(int semitonesFromA) { return 220.0f * std::pow(2.0f, static_cast<float>(semitonesFromA) / 12.0f); }
}  // namespace

std::shared_ptr<platform::AudioClip> Music() {
    static const auto clip = [] {
        // Four bars of slow chords over a walking bass, 2 s a bar; loops seamlessly because every
        // note starts and ends at silence.
        const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
        const int bass[4] = {-24, -27, -31, -29};
        const float bar = 2.0f;
        const int frames = static_cast<int>(bar * 4 * kRate);
        std::vector<float> samples(static_cast<size_t>(frames), 0.0f);
        for (int i = 0; i < frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            int b = static_cast<int>(t / bar) % 4;
            // Position within the bar from 0 to 1. The envelope rises over the first eighth (0.25
            // s) and falls over the last sixth (0.33 s).
            float inBar = std::fmod(t, bar) / bar;
            // Soft attack and release on each bar.
            float envelope = std::min(1.0f, inBar * 8) * std::min(1.0f, (1 - inBar) * 6);
            float v = 0;
            for (int n : chords[b]) v += std::sin(kTwoPi * Note(n) * t) + 0.3f * std::sin(kTwoPi * Note(n + 12) * t);
            // Restarts every second, so the bass note is struck twice in each bar.
            float pluck = std::exp(-6 * std::fmod(t, bar / 2));
            v = 0.05f * v * envelope + 0.18f * std::sin(kTwoPi * Note(bass[b]) * t) * pluck * envelope;
            samples[static_cast<size_t>(i)] = v;
        }
        return std::make_shared<platform::AudioClip>("menu_music", kRate, 1, std::move(samples));
    }();
    return clip;
}

std::shared_ptr<platform::AudioClip> EngineStart() {
    static const auto clip = [] {
        // The starter cranks for half a second, then the diesel catches and settles.
        const float length = 1.6f, crank = 0.5f;
        const int frames = static_cast<int>(length * kRate);
        std::vector<float> samples(static_cast<size_t>(frames));
        // The seed must not be zero, or the shifts below would yield zero forever. Being fixed, it
        // gives the same sound each time.
        uint32_t noise = 2463534242u;
        for (int i = 0; i < frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the low 16 bits to the range from -1 to just under 1.
            float grit = static_cast<float>(noise & 0xffff) / 32768.0f - 1;
            float v;
            if (t < crank) {
                // Swells nine times a second between 0 and 1, as the cranking rhythm.
                float pulse = 0.5f + 0.5f * std::sin(kTwoPi * 9 * t);
                v = 0.25f * pulse * (std::sin(kTwoPi * 120 * t) + 0.4f * grit);
            } else {
                float run = t - crank;
                // Used as a frequency in the sines below: 68 when the engine catches, about 39 at
                // the end.
                float rpm = 38 + 30 * std::exp(-3 * run);
                // Brings the last quarter second down to silence, so the clip ends without a
                // click.
                float fade = std::min(1.0f, (length - t) * 4);
                v = 0.3f * fade * (std::sin(kTwoPi * rpm * t) + 0.5f * std::sin(kTwoPi * rpm * 2 * t) + 0.15f * grit);
            }
            samples[static_cast<size_t>(i)] = v;
        }
        return std::make_shared<platform::AudioClip>("engine_start", kRate, 1, std::move(samples));
    }();
    return clip;
}

}  // namespace MenuSounds
