/*
 * Switches a character between ragdoll physics and animation and smooths the way back. While the
 * ragdoll is physical, AfterPose lets it drive the bones over the animated pose. On leaving,
 * SetRagdolled records where the bones lie and starts the get-up state, and AfterPose then blends
 * from that record to the animation over BlendTime. It must run after the animators, whose freshly
 * written pose it reads as the blend's target.
 */
#include "platform/animation/RagdollBlend.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Ragdoll.h"

namespace platform {

Ragdoll* RagdollBlend::GetRagdoll() {
    // Looked up on first use and cached; a failed lookup is tried again on the next call.
    if (!_ragdoll) _ragdoll = Object()->GetComponent<Ragdoll>();
    return _ragdoll.Get();
}

Animator* RagdollBlend::GetAnimator() {
    if (!_animator) _animator = Object()->GetComponent<Animator>();
    return _animator.Get();
}

bool RagdollBlend::IsRagdolled() const {
    Ragdoll* r = _ragdoll.Get();
    // A const method cannot fill the cache, so it searches again when nothing is cached.
    if (!r) r = Object() ? Object()->GetComponent<Ragdoll>() : nullptr;
    return r && r->IsPhysical();
}

SceneObject* RagdollBlend::SkeletonRoot() const {
    Ragdoll* r = Object() ? Object()->GetComponent<Ragdoll>() : nullptr;
    return r ? r->SkeletonRoot() : nullptr;
}

void RagdollBlend::SetRagdolled(bool ragdolled) {
    Ragdoll* ragdoll = GetRagdoll();
    // Asking for the state already held does nothing, so a repeated call cannot restart the blend.
    if (!ragdoll || ragdoll->IsPhysical() == ragdolled) return;
    if (ragdolled) {
        // Ends a get-up blend that is still running.
        _blend = 1;
        ragdoll->SetPhysical(true, _impactVelocity);
        // The impact velocity serves one fall only.
        _impactVelocity = Vec3(0);
        return;
    }
    ragdoll->DriveBones();
    Animator* animator = GetAnimator();
    const Skeleton* skeleton = animator ? animator->GetSkeleton() : nullptr;
    const int bones = skeleton ? skeleton->Count() : 0;
    // World transforms are recorded, so moving the character below does not disturb them.
    _fromPositions.assign(static_cast<size_t>(bones), Vec3(0));
    _fromRotations.assign(static_cast<size_t>(bones), Quat(1, 0, 0, 0));
    for (int i = 0; i < bones; ++i)
        if (SceneObject* bone = animator->Bone(i)) {
            _fromPositions[static_cast<size_t>(i)] = bone->GetTransform().Position();
            _fromRotations[static_cast<size_t>(i)] = bone->GetTransform().Rotation();
        }
    ragdoll->SetPhysical(false);
    // Stand up where the hips came to rest.
    if (bones > 0) {
        Transform& own = GetTransform();
        Vec3 hips = _fromPositions[0];
        // The height stays the character's own; only the horizontal position follows bone 0.
        own.SetPosition(Vec3(hips.x, own.Position().y, hips.z));
    }
    if (animator) animator->Play(GetUpState, 0);
    // Starting at 1 when BlendTime is 0 also keeps AfterPose from reaching its division by
    // BlendTime.
    _blend = BlendTime > 0 ? 0.0f : 1.0f;
}

void RagdollBlend::AfterPose(float deltaTime) {
    Ragdoll* ragdoll = GetRagdoll();
    if (ragdoll && ragdoll->IsPhysical()) {
        ragdoll->DriveBones();
        return;
    }
    if (_blend >= 1) return;
    Animator* animator = GetAnimator();
    const Skeleton* skeleton = animator ? animator->GetSkeleton() : nullptr;
    // A bone count different from the recorded one means the record no longer fits the skeleton,
    // so the blend is dropped.
    if (!skeleton || _fromRotations.size() != static_cast<size_t>(skeleton->Count())) {
        _blend = 1;
        return;
    }
    _blend = std::min(1.0f, _blend + deltaTime / BlendTime);
    // Smoothstep eases both ends: a _blend of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float t = _blend * _blend * (3 - 2 * _blend);
    // The animated pose, read before any bone is moved (children depend on their parents).
    const int bones = skeleton->Count();
    _animRotations.resize(static_cast<size_t>(bones));
    for (int i = 0; i < bones; ++i)
        if (SceneObject* bone = animator->Bone(i)) _animRotations[static_cast<size_t>(i)] = bone->GetTransform().Rotation();
    Vec3 hipsAnimated = animator->Bone(0) ? animator->Bone(0)->GetTransform().Position() : Vec3(0);
    // Rotations are set in world space, so parents must precede their children in the skeleton; a
    // parent turned later would carry a finished child along. Only bone 0 blends its position, as
    // the others follow from the rotations.
    for (int i = 0; i < bones; ++i) {
        SceneObject* bone = animator->Bone(i);
        if (!bone) continue;
        const size_t k = static_cast<size_t>(i);
        if (i == 0) bone->GetTransform().SetPosition(glm::mix(_fromPositions[0], hipsAnimated, t));
        bone->GetTransform().SetRotation(glm::slerp(_fromRotations[k], _animRotations[k], t));
    }
}

// The Physics stage lets skins see the blended bones.
void RagdollBlend::OnEnabled() { AnimationSystem::Require().Add(*this, PoseFollower::Stage::Physics); }
void RagdollBlend::OnDisabled() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(*this);
}

}  // namespace platform
