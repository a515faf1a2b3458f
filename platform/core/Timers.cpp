#include "platform/core/Timers.h"

#include <algorithm>

namespace platform {

void TimerHandle::Cancel() {
    if (_state) _state->cancelled = true;
}

bool TimerHandle::IsPending() const { return _state && !_state->cancelled && !_state->fired; }

TimerHandle Timers::After(double now, float seconds, std::function<void()> callback, Clock clock,
                          std::weak_ptr<const void> owner, bool hasOwner) {
    auto state = std::make_shared<TimerHandle::State>();
    _entries.push_back({now + std::max(0.0f, seconds), _nextSequence++, clock, std::move(callback), std::move(owner),
                        hasOwner, state});
    return TimerHandle(state);
}

void Timers::Advance(double gameNow, double realNow) {
    const uint64_t armedBefore = _nextSequence;
    std::vector<Entry> due;
    auto isDue = [&](const Entry& e) {
        if (e.state->cancelled) return true;  // dropped below
        if (e.sequence >= armedBefore) return false;
        return e.due <= (e.clock == Clock::Game ? gameNow : realNow);
    };
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (isDue(*it)) {
            if (!it->state->cancelled) due.push_back(std::move(*it));
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& e : due) {
        // A callback may cancel a later timer of this batch, or destroy its owner.
        if (e.state->cancelled) continue;
        if (e.hasOwner && e.owner.expired()) continue;
        e.state->fired = true;
        e.callback();
    }
}

void Timers::Clear() {
    for (auto& e : _entries) e.state->cancelled = true;
    _entries.clear();
}

}  // namespace platform
