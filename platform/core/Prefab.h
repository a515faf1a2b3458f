#pragma once
#include <functional>
#include <string>

#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class Scene;

// A prefab is code: a named function that fills a fresh root object with children and components.
struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

// Builds the prefab under parent (or as a root of the scene), then runs the new components'
// OnCreated and OnEnabled as one batch, after the whole tree exists.
SceneObject* Instantiate(const Prefab& prefab, Scene& scene, SceneObject* parent = nullptr,
                         const Vec3& position = Vec3(0), const Quat& rotation = Quat(1, 0, 0, 0));
// The same in the parent's scene.
SceneObject* Instantiate(const Prefab& prefab, SceneObject& parent);

}  // namespace platform
