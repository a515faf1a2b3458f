#pragma once
#include <any>
#include <utility>
#include <vector>

#include "data/KVTools.h"

// One of the world's events (cell changed, path updated, next target, target reached).
// Subscribers add their callback to those already there. A handler may change the state that
// raised the event, subscribers included, so each firing calls the subscribers of its start.
class ZRWorldEvent {
public:
    using Handle = int;

    Handle Subscribe(KVTools::CallbackArg callback) {
        _subscribers.emplace_back(++_lastHandle, std::move(callback));
        return _lastHandle;
    }
    void Unsubscribe(Handle handle) {
        std::erase_if(_subscribers, [handle](const auto& s) { return s.first == handle; });
    }
    bool HasSubscribers() const { return !_subscribers.empty(); }
    void Clear() { _subscribers.clear(); }

    void Fire(const std::any& arg) const {
        auto copy = _subscribers;
        for (auto& [handle, callback] : copy)
            if (callback) callback(arg);
    }

private:
    std::vector<std::pair<Handle, KVTools::CallbackArg>> _subscribers;
    Handle _lastHandle = 0;
};
