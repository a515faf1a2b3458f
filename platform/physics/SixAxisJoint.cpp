/*
 * Stores a joint's settings and tells the physics world when they change; the Bullet constraint
 * itself lives in a proxy. Most setters end in Changed, which does nothing until the joint is
 * registered with a world, so settings made earlier simply wait in the fields.
 */
#include "platform/physics/SixAxisJoint.h"

#include <algorithm>
#include <limits>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

SixAxisJoint::~SixAxisJoint() {
    if (_world) _world->Unregister(*this);
}

void SixAxisJoint::OnEnabled() {
    PhysicsWorld::Require().Register(*this);
    Changed();
}

void SixAxisJoint::OnDisabled() {
    if (_world) _world->Unregister(*this);
}

void SixAxisJoint::Changed() {
    if (_world) _world->JointChanged(*this);
}

void SixAxisJoint::SetConnectedBody(RigidBody* body) {
    _connected = Ref<RigidBody>(body);
    // Remembers that a body was asked for, which tells a connected body that has since gone from a
    // joint tied to the world on purpose.
    _connectedWanted = body != nullptr;
    Changed();
}

void SixAxisJoint::SetAnchor(const Vec3& local) {
    _anchor = local;
    Changed();
}

void SixAxisJoint::SetLinearMotion(JointAxis axis, AxisMotion motion) {
    _linear[static_cast<int>(axis)] = motion;
    Changed();
}

void SixAxisJoint::SetLinearMotions(AxisMotion motion) {
    // Sets the three axes before a single Changed, so the world is notified once.
    for (auto& m : _linear) m = motion;
    Changed();
}

void SixAxisJoint::SetAngularMotion(JointAxis axis, AxisMotion motion) {
    _angular[static_cast<int>(axis)] = motion;
    Changed();
}

void SixAxisJoint::SetAngularMotions(AxisMotion motion) {
    for (auto& m : _angular) m = motion;
    Changed();
}

void SixAxisJoint::SetLinearLimit(float metres) {
    _linearLimit = std::max(metres, 0.0f);
    Changed();
}

void SixAxisJoint::SetAngularLimit(JointAxis axis, float degrees) {
    // The limit applies to either side of rest, so 180 already covers a full turn; -5 becomes 0.
    _angularLimit[static_cast<int>(axis)] = std::clamp(degrees, 0.0f, 180.0f);
    Changed();
}

// Break values are stored without calling Changed, so setting them does not retake the rest pose.
// Zero, negative and NaN input is stored as 0.
void SixAxisJoint::SetBreakForce(float newtons) { _breakForce = newtons > 0 ? newtons : 0; }
void SixAxisJoint::SetBreakTorque(float newtonMetres) { _breakTorque = newtonMetres > 0 ? newtonMetres : 0; }

void SixAxisJoint::SetCollisionBetweenBodies(bool collide) {
    _collideConnected = collide;
    if (_world && _proxy) {
        // Marks the constraint for rebuilding directly, without the JointChanged notice the motion
        // and limit setters send.
        _proxy->rebuild = true;
        _world->Internals().dirty = true;
    }
}

Vec3 SixAxisJoint::AppliedForce() const {
    // The feedback belongs to the constraint, so without one the answer is zero.
    if (!_proxy || !_proxy->constraint) return Vec3(0);
    return physics::FromBt(_proxy->feedback.m_appliedForceBodyA);
}

Vec3 SixAxisJoint::AppliedTorque() const {
    if (!_proxy || !_proxy->constraint) return Vec3(0);
    return physics::FromBt(_proxy->feedback.m_appliedTorqueBodyA);
}

}  // namespace platform
