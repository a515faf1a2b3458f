/*
 * Builds a capsule body for each listed part of a skeleton and hands the pose back and forth
 * between animation and physics. Build leaves the bodies inactive; SetPhysical(true) places them
 * on the bones, activates them and gives them a velocity. While the ragdoll is physical,
 * DriveBones copies the body poses back to the bones. Bones and bodies are held through Refs that
 * may be empty, so the loops skip such parts.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"

namespace platform {

void Ragdoll::Build(SceneObject& skeletonRoot, std::vector<RagdollPart> parts) {
    _skeletonRoot = &skeletonRoot;
    SceneObject* bodies = skeletonRoot.CreateChild("RagdollBodies");
    bodies->SetActive(false);
    _bodies = bodies;
    _parts.clear();
    for (RagdollPart& p : parts) {
        SceneObject* bone = skeletonRoot.FindDescendant(p.bone);
        SceneObject* body = bodies->CreateChild(p.bone + "Body");
        auto* capsule = body->AddComponent<CapsuleCollider>();
        capsule->SetRadius(p.radius);
        // The height spans both round caps: length 0.3 and radius 0.1 give 0.5.
        capsule->SetHeight(p.length + 2 * p.radius);
        capsule->SetAxis(p.axis);
        capsule->SetCenter(p.centre);
        capsule->SetFriction(0.8f);
        auto* rb = body->AddComponent<RigidBody>(p.mass);
        rb->SetLinearDamping(0.05f);
        rb->SetAngularDamping(0.3f);
        // _parts holds just the parts built so far, so a parent must come earlier in the list than
        // its children; with -1 or a later index the body gets no joint.
        if (p.parent >= 0 && static_cast<size_t>(p.parent) < _parts.size()) {
            auto* joint = body->AddComponent<SixAxisJoint>();
            joint->SetLinearMotions(AxisMotion::Locked);
            joint->SetAngularMotions(AxisMotion::Limited);
            joint->SetAngularLimit(JointAxis::X, p.limits.x);
            joint->SetAngularLimit(JointAxis::Y, p.limits.y);
            joint->SetAngularLimit(JointAxis::Z, p.limits.z);
            joint->SetConnectedBody(_parts[static_cast<size_t>(p.parent)].body->GetComponent<RigidBody>());
        }
        _parts.push_back(Built{p, bone, body});
    }
}

RigidBody* Ragdoll::Body(int part) const {
    if (part < 0 || part >= PartCount()) return nullptr;
    SceneObject* o = _parts[static_cast<size_t>(part)].body.Get();
    return o ? o->GetComponent<RigidBody>() : nullptr;
}

SceneObject* Ragdoll::BoneOf(int part) const {
    return part >= 0 && part < PartCount() ? _parts[static_cast<size_t>(part)].bone.Get() : nullptr;
}

void Ragdoll::SetPhysical(bool physical, const Vec3& velocity) {
    SceneObject* bodies = _bodies.Get();
    // Asking for the current state again does nothing, so a new velocity passed to an already limp
    // ragdoll is ignored.
    if (!bodies || physical == _physical) return;
    _physical = physical;
    if (!physical) {
        bodies->SetActive(false);
        return;
    }
    // The bodies join the world where the animated bones are, so the fall starts from the pose.
    for (Built& b : _parts) {
        SceneObject* bone = b.bone.Get();
        SceneObject* body = b.body.Get();
        if (!bone || !body) continue;
        body->GetTransform().SetPositionAndRotation(bone->GetTransform().Position(), bone->GetTransform().Rotation());
    }
    bodies->SetActive(true);
    for (int i = 0; i < PartCount(); ++i)
        if (RigidBody* rb = Body(i)) {
            rb->SyncFromObject();
            rb->SetVelocity(velocity);
            rb->SetAngularVelocity(Vec3(0));
            rb->WakeUp();
        }
}

void Ragdoll::DriveBones() {
    if (!_physical) return;
    for (Built& b : _parts) {
        SceneObject* bone = b.bone.Get();
        SceneObject* body = b.body.Get();
        if (!bone || !body) continue;
        // These are world poses: a bone written before its parent would be dragged off again when
        // the parent moves.
        bone->GetTransform().SetPositionAndRotation(body->GetTransform().Position(), body->GetTransform().Rotation());
    }
}

bool Ragdoll::IsAtRest(float speed) const {
    for (int i = 0; i < PartCount(); ++i) {
        RigidBody* rb = Body(i);
        // A missing or sleeping body counts as at rest, and so does a ragdoll without parts.
        if (!rb || rb->IsSleeping()) continue;
        if (glm::length(rb->Velocity()) >= speed || glm::length(rb->AngularVelocity()) >= 1.0f) return false;
    }
    return true;
}

}  // namespace platform
