/*
 * Builds a prefab's tree inside a runtime batch, which holds back the lifecycle hooks until the
 * build function has returned.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {

SceneObject* Instantiate(const Prefab& prefab, Scene& scene, SceneObject* parent, const Vec3& position,
                         const Quat& rotation) {
    Runtime::Batch batch(Runtime::Current());
    SceneObject* root = scene.CreateObject(prefab.name, parent);
    // The root is placed before build runs, so build code that reads its transform finds the
    // requested position and rotation.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    if (prefab.build) prefab.build(*root);
    return root;
}

SceneObject* Instantiate(const Prefab& prefab, SceneObject& parent) {
    return Instantiate(prefab, *parent.OwnerScene(), &parent, parent.GetTransform().Position(),
                       parent.GetTransform().Rotation());
}

}  // namespace platform
