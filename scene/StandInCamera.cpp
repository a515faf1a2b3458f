/*
 * Recomputes the camera's place from the target each late frame, using only the target's heading
 * on the ground, so its pitch and roll never tilt the view.
 */
#include "scene/StandInCamera.h"

#include "platform/core/SceneObject.h"

void StandInCamera::OnLateFrame() {
    platform::SceneObject* target = Target.Get();
    if (!target) return;
    const platform::Transform& t = target->GetTransform();
    platform::Vec3 forward = t.Forward();
    forward.y = 0;
    forward = platform::SafeNormalize(forward);
    // A target that points straight up or down has no heading left, so the world's forward stands
    // in.
    if (forward == platform::Vec3(0)) forward = platform::kVecForward;
    platform::Vec3 right(forward.z, 0, -forward.x);
    platform::Vec3 eye = t.Position() + right * Offset.x + platform::Vec3(0, Offset.y, 0) + forward * Offset.z;
    GetTransform().SetPosition(eye);
    GetTransform().LookAt(t.Position() + forward * 20.0f);
}
