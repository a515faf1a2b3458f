#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Handle to a one-shot timer; Cancel() stops it from firing. Copies share the timer.
class TimerHandle {
public:
    TimerHandle() = default;
    void Cancel();
    // True until the timer fires or is cancelled.
    bool IsPending() const;

private:
    friend class Timers;
    struct State {
        bool cancelled = false;
        bool fired = false;
    };
    explicit TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// One-shot callbacks on the game clock (waits while time is stopped) or the real clock.
// A timer with an owner never fires once the owner is gone. A callback may arm new timers,
// itself included; those fire at the earliest on the next Advance.
class Timers {
public:
    enum class Clock { Game, Real };

    TimerHandle After(double now, float seconds, std::function<void()> callback, Clock clock,
                      std::weak_ptr<const void> owner = {}, bool hasOwner = false);
    // Fires everything due at these clock readings, earliest first.
    void Advance(double gameNow, double realNow);
    void Clear();
    size_t PendingCount() const { return _entries.size(); }

private:
    struct Entry {
        double due;
        uint64_t sequence;
        Clock clock;
        std::function<void()> callback;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        std::shared_ptr<TimerHandle::State> state;
    };
    std::vector<Entry> _entries;
    uint64_t _nextSequence = 0;
};

}  // namespace platform
