#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class Scene;
class SceneObject;
struct Prefab;
}  // namespace platform

// The driving scene's pool of reusable objects under text keys: job trailers ("t|" + trailer
// type), the loads they carry ("c|" + cargo id), the light-truck cargo ("t|-1") and the rows of
// the destination picker. Objects are never destroyed by the pool: a released object is
// deactivated, made top level and kept on its key's stack; the next request for that key takes
// the last one released. Entries are weak handles, so an object destroyed with its scene simply
// drops out.
class KeyedObjectPool {
public:
    static constexpr const char* kLightCargoKey = "t|-1";
    static std::string TrailerKey(int32_t trailerType) { return "t|" + std::to_string(trailerType); }
    static std::string CargoKey(int32_t cargoId) { return "c|" + std::to_string(cargoId); }

    // Fresh copies go to this scene; with none, to the active scene at the time of the copy.
    explicit KeyedObjectPool(platform::Scene* scene = nullptr) : _scene(scene) {}

    // The last object released under the key (a fresh copy of the template when none is left),
    // moved to the position and rotation and active. Everything else about it is as it was
    // released; the caller sets the rest.
    platform::SceneObject* CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                             const platform::Vec3& position, const platform::Quat& rotation);
    // Deactivates the object, makes it top level and keeps it under the key. A missing object, or
    // one that is in the pool already (under any key), is ignored: one object is never handed to
    // two users.
    void ReleaseCacheObject(std::string_view key, platform::SceneObject* object);

    // Objects kept under the key now.
    size_t Count(std::string_view key) const;
    bool Contains(const platform::SceneObject* object) const;
    // Copies made from templates so far.
    int Created() const { return _created; }

private:
    using Stack = std::vector<platform::Ref<platform::SceneObject>>;
    Stack& List(std::string_view key);

    platform::Scene* _scene;
    std::unordered_map<std::string, Stack> _objectCache;
    int _created = 0;
};
