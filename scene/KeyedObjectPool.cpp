/*
 * Hands out and takes back scene objects through one stack of weak handles per key. A request
 * clears dead handles from the top, makes a copy if nothing is left, and takes the object off the
 * stack before activating it. A release turns away an object that is already kept, then
 * deactivates it and pushes it.
 */
#include "scene/KeyedObjectPool.h"

#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"

using platform::SceneObject;

// Adds an empty stack for a new key. The reference stays valid while other keys are added, since
// unordered_map does not move its values.
KeyedObjectPool::Stack& KeyedObjectPool::List(std::string_view key) {
    auto it = _objectCache.find(std::string(key));
    if (it == _objectCache.end()) it = _objectCache.emplace(std::string(key), Stack{}).first;
    return it->second;
}

SceneObject* KeyedObjectPool::CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                                const platform::Vec3& position, const platform::Quat& rotation) {
    Stack& list = List(key);
    // Objects destroyed with their scene read empty: drop them.
    while (!list.empty() && !list.back()) list.pop_back();
    // A fresh copy is pushed too, so new and reused objects share the pop and the activation
    // below.
    if (list.empty()) {
        platform::Scene* scene = _scene ? _scene : platform::Runtime::Current().Scenes().Active();
        if (!scene) {
            platform::Log::Error("Object pool: no scene to make a copy of '" + prefab.name + "' in");
            return nullptr;
        }
        list.emplace_back(platform::Instantiate(prefab, *scene, nullptr, position, rotation));
        ++_created;
    }
    SceneObject* object = list.back().Get();
    list.pop_back();
    if (!object) return nullptr;
    object->GetTransform().SetPositionAndRotation(position, rotation);
    object->SetActive(true);
    return object;
}

void KeyedObjectPool::ReleaseCacheObject(std::string_view key, SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    // The search covers all keys, so its cost grows with the whole pool.
    if (Contains(object)) {
        platform::Log::Warning("Object pool: '" + object->Name() + "' released twice under '" + std::string(key) +
                               "'; kept once");
        return;
    }
    object->SetActive(false);
    object->SetParent(nullptr);
    List(key).emplace_back(object);
}

// Dead handles below the top stay until they surface, so the stack's size could be too high.
size_t KeyedObjectPool::Count(std::string_view key) const {
    auto it = _objectCache.find(std::string(key));
    if (it == _objectCache.end()) return 0;
    size_t n = 0;
    for (const auto& ref : it->second)
        if (ref) ++n;
    return n;
}

// Null is refused first because a dead handle also reads as null and would match it.
bool KeyedObjectPool::Contains(const SceneObject* object) const {
    if (!object) return false;
    for (const auto& [key, list] : _objectCache)
        for (const auto& ref : list)
            if (ref.Get() == object) return true;
    return false;
}
