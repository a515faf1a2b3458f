/*
 * Keeps one tank's litres within its capacity. Burn withdraws through SetLevel, so the hook hears
 * of burnt fuel too.
 */
#include "platform/vehicle/FuelTank.h"

#include <algorithm>
#include <cmath>

namespace platform {

FuelTank::FuelTank(float capacity, float level) : _capacity(std::max(capacity, 0.0f)), _level(0) {
    // A level that is not finite starts the tank empty.
    _level = std::clamp(std::isfinite(level) ? level : 0.0f, 0.0f, _capacity);
}

void FuelTank::SetCapacity(float litres) {
    _capacity = std::isfinite(litres) ? std::max(litres, 0.0f) : 0.0f;
    _level = std::min(_level, _capacity);
}

void FuelTank::SetLevel(float litres) {
    if (!std::isfinite(litres)) litres = 0;
    bool inRange = litres >= 0 && litres <= _capacity;
    _level = std::clamp(litres, 0.0f, _capacity);
    if (inRange && _hook) _hook(_level);
}

float FuelTank::Burn(float litres) {
    // Written as a negation so that NaN is turned away as well.
    if (!(litres > 0)) return 0;
    float taken = std::min(litres, _level);
    if (taken <= 0) return 0;
    // The hook runs here, before the consumed total includes this amount.
    SetLevel(_level - taken);
    _consumed += taken;
    return taken;
}

}  // namespace platform
