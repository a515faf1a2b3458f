#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/ui/UiCallback.h"

namespace platform {

// An ordered list of callbacks (finished handlers of tweens, click handlers of buttons...).
//
// Invoke runs the callbacks that are in the list when it starts, in order. A callback removed by
// an earlier one during the same pass is skipped; one added during the pass waits for the next.
class UiCallbackList {
public:
    // The list becomes this one callback.
    void Set(const UiCallback& callback);
    void Add(const UiCallback& callback);
    UiCallback Add(std::function<void()> fn);
    // False when the callback was not in the list.
    bool Remove(const UiCallback& callback);
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const UiCallback& callback) const;

    void Invoke() const;

private:
    std::vector<UiCallback> _entries;
};

}  // namespace platform
