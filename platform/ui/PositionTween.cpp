/*
 * Reads and sets the object's local position; without an object, reads give zero and writes are
 * dropped.
 */
#include "platform/ui/PositionTween.h"

#include "platform/core/SceneObject.h"

namespace platform {

Vec3 PositionTween::Value() const { return Object() ? GetTransform().LocalPosition() : Vec3(0); }

void PositionTween::SetValue(const Vec3& v) {
    if (Object()) GetTransform().SetLocalPosition(v);
}

}  // namespace platform
