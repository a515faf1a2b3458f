#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class Animator;
class Ragdoll;
class SceneObject;

// Switches a character between its animation and its ragdoll (both on the same object). Going
// limp hands the bones to the ragdoll's bodies; coming back stands the character where its hips
// lie, starts the get-up state and blends the pose from where the ragdoll left it into the
// animation over BlendTime seconds.
class RagdollBlend : public Component, public PoseFollower {
public:
    float BlendTime = 0.6f;
    std::string GetUpState = "GetUp";

    bool IsRagdolled() const;
    void SetRagdolled(bool ragdolled);
    // The object the skeleton and the ragdoll's bodies hang below.
    SceneObject* SkeletonRoot() const;
    // Blending back is under way.
    bool IsBlending() const { return _blend < 1; }
    // The character's velocity handed to the bodies when it goes limp.
    void SetImpactVelocity(const Vec3& velocity) { _impactVelocity = velocity; }

    void OnEnabled() override;
    void OnDisabled() override;
    void AfterPose(float deltaTime) override;

private:
    Ragdoll* GetRagdoll();
    Animator* GetAnimator();

    Ref<Ragdoll> _ragdoll;
    Ref<Animator> _animator;
    Vec3 _impactVelocity{0};
    float _blend = 1;
    // Where the ragdoll left each bone (world), by skeleton bone.
    std::vector<Vec3> _fromPositions;
    std::vector<Quat> _fromRotations;
    std::vector<Quat> _animRotations;
};

}  // namespace platform
