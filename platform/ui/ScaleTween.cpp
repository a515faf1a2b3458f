/*
 * Reads and sets the object's local scale; without an object, reads give 1 and writes are dropped.
 */
#include "platform/ui/ScaleTween.h"

#include "platform/core/SceneObject.h"

namespace platform {

Vec3 ScaleTween::Value() const { return Object() ? GetTransform().LocalScale() : Vec3(1); }

void ScaleTween::SetValue(const Vec3& v) {
    if (Object()) GetTransform().SetLocalScale(v);
}

}  // namespace platform
