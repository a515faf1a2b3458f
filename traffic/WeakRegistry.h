#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

// A list of weak handles to cars or walkers registered somewhere. It never keeps an entry alive:
// entries whose object has been destroyed drop out before every read.
template <class T>
class WeakRegistry {
public:
    // Appends; the same entry added twice is held twice.
    void Add(const platform::Ref<T>& item) {
        if (item) _items.push_back(item);
    }
    // Adds only when not held yet (set semantics).
    void AddOnce(const platform::Ref<T>& item) {
        if (item && !Contains(item.Get())) _items.push_back(item);
    }
    // Removes the first occurrence; an entry that isn't held changes nothing.
    void Remove(const T* item) {
        Prune();
        auto it = std::find_if(_items.begin(), _items.end(), [&](const platform::Ref<T>& r) { return r.Get() == item; });
        if (it != _items.end()) _items.erase(it);
    }
    bool Contains(const T* item) {
        Prune();
        return std::any_of(_items.begin(), _items.end(), [&](const platform::Ref<T>& r) { return r.Get() == item; });
    }
    int Count() {
        Prune();
        return static_cast<int>(_items.size());
    }
    // The live entries, in the order they were added.
    const std::vector<platform::Ref<T>>& Items() {
        Prune();
        return _items;
    }
    void Clear() { _items.clear(); }

private:
    void Prune() {
        _items.erase(std::remove_if(_items.begin(), _items.end(), [](const platform::Ref<T>& r) { return !r; }),
                     _items.end());
    }

    std::vector<platform::Ref<T>> _items;
};
