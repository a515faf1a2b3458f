#pragma once
#include <functional>

namespace platform {

// One fuel tank of a drivetrain. The level stays within 0 and the capacity.
class FuelTank {
public:
    // Told the stored level each time SetLevel stores a value that was already within 0 and the
    // capacity (a clamped value is stored without telling).
    using LevelHook = std::function<void(float level)>;

    explicit FuelTank(float capacity = 100.0f, float level = 100.0f);

    float Capacity() const { return _capacity; }
    // A negative capacity reads as 0; the level is clamped into the new capacity.
    void SetCapacity(float litres);
    float Level() const { return _level; }
    void SetLevel(float litres);
    void AddFuel(float litres) { SetLevel(_level + litres); }
    bool IsEmpty() const { return _level <= 0; }

    // Takes up to the amount from the tank; returns what was taken and adds it to the consumed total.
    float Burn(float litres);
    float Consumed() const { return _consumed; }
    void ResetConsumed() { _consumed = 0; }

    void SetLevelHook(LevelHook hook) { _hook = std::move(hook); }

private:
    float _capacity;
    float _level;
    float _consumed = 0;
    LevelHook _hook;
};

}  // namespace platform
