#pragma once
#include <cstdint>

// The generator's own random numbers (splitmix64), so the same description gives the same map
// on every machine and standard library.
class Rng {
public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    static uint64_t Mix(uint64_t a, uint64_t b) { return Rng(a * 0x9E3779B97F4A7C15ull ^ b).Next64(); }

    uint64_t Next64() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double Uniform() { return static_cast<double>(Next64() >> 11) * (1.0 / 9007199254740992.0); }
    // [lo, hi]
    int Range(int lo, int hi) { return lo + static_cast<int>(Next64() % static_cast<uint64_t>(hi - lo + 1)); }
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t _state;
};
