#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

// Pooled objects by template id. The newest object put back is the first taken again, so a
// position that comes back soon reuses the copy it had. Entries are weak handles: an object
// destroyed with its scene simply drops out.
template <class T>
class ZRKeyedPool {
public:
    // The newest pooled object of that id, removed from the pool; nullptr when none is left.
    T* Take(int32_t id) {
        auto it = _lists.find(id);
        if (it == _lists.end()) return nullptr;
        auto& list = it->second;
        while (!list.empty()) {
            T* t = list.back().Get();
            list.pop_back();
            if (t) return t;
        }
        return nullptr;
    }
    void Put(int32_t id, T* object) { _lists[id].push_back(platform::Ref<T>(object)); }
    // Makes the list of an id exist (the manager makes it when first asked for).
    std::vector<platform::Ref<T>>& List(int32_t id) { return _lists[id]; }
    size_t Count(int32_t id) const {
        auto it = _lists.find(id);
        return it == _lists.end() ? 0 : it->second.size();
    }
    size_t TotalCount() const {
        size_t n = 0;
        for (auto& [id, list] : _lists) n += list.size();
        return n;
    }
    void Clear() { _lists.clear(); }

private:
    std::unordered_map<int32_t, std::vector<platform::Ref<T>>> _lists;
};
