/*
 * Blends position linearly and rotation along the arc between two objects, whose transforms are
 * read again at each step, so ends that move are followed.
 */
#include "platform/ui/TransformTween.h"

#include "platform/core/SceneObject.h"

namespace platform {

void TransformTween::Apply(float t) {
    SceneObject* from = _from.Get();
    SceneObject* to = _to.Get();
    if (!Object() || !from || !to) return;
    const Transform& start = from->GetTransform();
    const Transform& end = to->GetTransform();
    Transform& self = GetTransform();
    self.SetPositionAndRotation(glm::mix(start.Position(), end.Position(), t),
                                glm::slerp(start.Rotation(), end.Rotation(), t));
    // Blended as local scale, so the parents' scales don't enter.
    self.SetLocalScale(glm::mix(start.LocalScale(), end.LocalScale(), t));
}

}  // namespace platform
