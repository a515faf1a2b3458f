#pragma once
#include <cstdint>
#include <random>

namespace platform {

// A seedable random source. Game code draws from Random::Shared(); tests reseed it for a
// fixed sequence.
class Random {
public:
    Random();  // seeded from the system's entropy
    explicit Random(uint32_t seed);

    void Seed(uint32_t seed);
    // In [0, 1], both ends included.
    float Value();
    // In [min, max], both ends included (the bounds may come in either order).
    float Range(float min, float max);
    // In [min, maxExclusive); min when maxExclusive <= min.
    int RangeInt(int min, int maxExclusive);

    static Random& Shared();

private:
    std::mt19937 _engine;
};

}  // namespace platform
