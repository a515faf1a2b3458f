/*
 * Keeps callbacks in order and runs them from a snapshot while asking the live list, so handlers
 * can edit the list during a pass. Empty callbacks are dropped on the way in.
 */
#include "platform/ui/UiCallbackList.h"

#include <algorithm>

namespace platform {

void UiCallbackList::Set(const UiCallback& callback) {
    _entries.clear();
    if (callback) _entries.push_back(callback);
}

void UiCallbackList::Add(const UiCallback& callback) {
    if (callback) _entries.push_back(callback);
}

// The returned callback is the handle for Remove; wrapping the same function again would make a
// different identity.
UiCallback UiCallbackList::Add(std::function<void()> fn) {
    UiCallback callback(std::move(fn));
    Add(callback);
    return callback;
}

// Takes out one entry, the first match, so a callback added twice needs two removals.
bool UiCallbackList::Remove(const UiCallback& callback) {
    auto it = std::find(_entries.begin(), _entries.end(), callback);
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

bool UiCallbackList::Contains(const UiCallback& callback) const {
    return std::find(_entries.begin(), _entries.end(), callback) != _entries.end();
}

void UiCallbackList::Invoke() const {
    // A copy: callbacks may change the list (and even destroy its owner's state) while running.
    const std::vector<UiCallback> snapshot = _entries;
    const UiCallbackList* self = this;
    for (const UiCallback& callback : snapshot) {
        if (!self->Contains(callback)) continue;
        callback();
    }
}

}  // namespace platform
