/*
 * Turns one engine's output into floats and integers; draws advance that engine, so a seed repeats
 * a sequence only with the same calls in the same order.
 */
#include "platform/random/Random.h"

#include <cmath>

namespace platform {

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(uint32_t seed) : _engine(seed) {}

void Random::Seed(uint32_t seed) { _engine.seed(seed); }

float Random::Value() {
    // Whole draws over 2^24 + 1 steps reach both 0 and 1 exactly.
    constexpr uint32_t kSteps = 1u << 24;
    uint32_t draw = std::uniform_int_distribution<uint32_t>(0, kSteps)(_engine);
    return static_cast<float>(draw) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding may step just past a bound.
    float lo = std::fmin(min, max), hi = std::fmax(min, max);
    return std::fmin(std::fmax(v, lo), hi);
}

int Random::RangeInt(int min, int maxExclusive) {
    // Returns before drawing, so an empty range leaves the engine where it was.
    if (maxExclusive <= min) return min;
    // The distribution includes its upper bound: (0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace platform
