/*
 * Keeps a body's settings in the component and carries them over to a Bullet body held by a proxy
 * in the physics world. Mass, damping and velocities are written straight to the Bullet body when
 * there is one, while changes to kinematic state, gravity, locks or centre of mass go through the
 * world's BodyChanged. Calls that need a placed body, such as forces, sleep and waking, first
 * flush pending world changes through Built. Velocities given to a kinematic body are kept apart
 * as drive velocities and do not reach Bullet here.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

using physics::FromBt;
using physics::ToBt;

namespace {
// The Bullet body, once built (placement is brought up to date first).
btRigidBody* Built(PhysicsWorld* world, BodyProxy* proxy) {
    if (!world || !proxy) return nullptr;
    // Flushing here lets a force or velocity take effect right after the body was enabled or
    // changed, without waiting for a step. The body may still be out of the world afterwards, so
    // callers must handle null.
    if (proxy->dirty || !proxy->inWorld) world->Internals().Flush();
    return proxy->inWorld ? proxy->rb.get() : nullptr;
}
}  // namespace

RigidBody::~RigidBody() {
    if (_world) _world->Unregister(*this);
}

void RigidBody::OnEnabled() { PhysicsWorld::Require().Register(*this); }

void RigidBody::OnDisabled() {
    if (_world) _world->Unregister(*this);
}

void RigidBody::SetMass(float mass) {
    // The floor keeps the mass above zero, which Bullet would take to mean an immovable body.
    mass = std::max(mass, 1e-4f);
    if (mass == _mass) return;
    _mass = mass;
    if (_world && _proxy && _proxy->rb && !_kinematic) {
        // Mass alone changes in place: inertia scales with it.
        btVector3 inertia(0, 0, 0);
        if (!_proxy->solids.empty()) _proxy->compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * mass);
        _proxy->rb->setMassProps(mass, inertia);
        // Bullet caches the inverse inertia in world axes, which would otherwise still reflect the
        // old mass until its next update.
        _proxy->rb->updateInertiaTensor();
        _proxy->rb->activate(true);
    }
}

namespace {
// Locked axes carry no velocity.
Vec3 Masked(Vec3 v, uint32_t locks, uint32_t x, uint32_t y, uint32_t z) {
    if (locks & x) v.x = 0;
    if (locks & y) v.y = 0;
    if (locks & z) v.z = 0;
    return v;
}
}  // namespace

Vec3 RigidBody::Velocity() const {
    if (IsDriven()) return _driveVelocity;
    if (_proxy && _proxy->rb) return FromBt(_proxy->rb->getLinearVelocity());
    return _proxy ? _proxy->pendingVelocity : _pendingVelocity;
}

void RigidBody::SetVelocity(const Vec3& requested) {
    Vec3 velocity = Masked(requested, _locks, kLockMoveX, kLockMoveY, kLockMoveZ);
    // A kinematic body stores the velocity as its drive and leaves the pending velocity alone.
    if (_kinematic) {
        _driveVelocity = velocity;
        return;
    }
    // Kept in the component and the proxy as well, so that a body not yet built has it waiting,
    // and Velocity() can report it meanwhile.
    _pendingVelocity = velocity;
    if (_proxy) _proxy->pendingVelocity = velocity;
    if (btRigidBody* rb = Built(_world, _proxy)) {
        rb->setLinearVelocity(ToBt(velocity));
        // A sleeping body is not integrated, so without waking it the new velocity would have no
        // effect.
        rb->activate(true);
    }
}

Vec3 RigidBody::AngularVelocity() const {
    if (IsDriven()) return _driveAngular;
    if (_proxy && _proxy->rb) return FromBt(_proxy->rb->getAngularVelocity());
    return _proxy ? _proxy->pendingAngular : _pendingAngular;
}

void RigidBody::SetAngularVelocity(const Vec3& requested) {
    Vec3 w = Masked(requested, _locks, kLockTurnX, kLockTurnY, kLockTurnZ);
    if (_kinematic) {
        _driveAngular = w;
        return;
    }
    _pendingAngular = w;
    if (_proxy) _proxy->pendingAngular = w;
    if (btRigidBody* rb = Built(_world, _proxy)) {
        rb->setAngularVelocity(ToBt(w));
        rb->activate(true);
    }
}

Vec3 RigidBody::PointVelocity(const Vec3& p) const {
    // Linear velocity plus spin × offset from the centre of mass: a spin of (0, 2, 0) at a point 3
    // m along x adds (0, 0, -6).
    if (IsDriven()) return _driveVelocity + glm::cross(_driveAngular, p - WorldCenterOfMass());
    // Despite its name, Bullet's call wants the offset from the centre of mass in world axes, not
    // body axes.
    if (_proxy && _proxy->rb)
        return FromBt(_proxy->rb->getVelocityInLocalPoint(ToBt(p) - _proxy->rb->getCenterOfMassPosition()));
    return Velocity();
}

bool RigidBody::IsDriven() const {
    // Setting both drive velocities to exactly zero ends driving, and Velocity() then reads the
    // Bullet body again.
    return _kinematic && (_driveVelocity != Vec3(0) || _driveAngular != Vec3(0));
}

void RigidBody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    // Cleared on switching either way, so an old drive can't resume when the body becomes
    // kinematic again.
    _driveVelocity = Vec3(0);
    _driveAngular = Vec3(0);
    if (_world) _world->BodyChanged(*this);
}

void RigidBody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    if (_world) _world->BodyChanged(*this);
}

void RigidBody::SetLinearDamping(float damping) {
    _linearDamping = std::clamp(damping, 0.0f, 1.0f);
    // Bullet sets both dampings in one call, so the unchanged one is passed along.
    if (_proxy && _proxy->rb) _proxy->rb->setDamping(_linearDamping, _angularDamping);
}

void RigidBody::SetAngularDamping(float damping) {
    _angularDamping = std::clamp(damping, 0.0f, 1.0f);
    if (_proxy && _proxy->rb) _proxy->rb->setDamping(_linearDamping, _angularDamping);
}

void RigidBody::SetLocks(uint32_t locks) {
    _locks = locks;
    if (_world) _world->BodyChanged(*this);
}

Vec3 RigidBody::CenterOfMass() const {
    // The proxy's centre is current only while it is not dirty; otherwise a flush works it out
    // first. With no proxy, the answer is the custom centre or the object's origin.
    if (_proxy && !_proxy->dirty) return _proxy->com;
    if (_proxy && _world) {
        _world->Internals().Flush();
        return _proxy->com;
    }
    return _customCenter ? _center : Vec3(0);
}

void RigidBody::SetCenterOfMass(const Vec3& local) {
    _customCenter = true;
    _center = local;
    if (_world) _world->BodyChanged(*this);
}

void RigidBody::ResetCenterOfMass() {
    _customCenter = false;
    if (_world) _world->BodyChanged(*this);
}

Vec3 RigidBody::WorldCenterOfMass() const { return GetTransform().TransformPoint(CenterOfMass()); }

bool RigidBody::IsSleeping() const {
    if (!_proxy || !_proxy->rb || !_proxy->inWorld) return false;
    return _proxy->rb->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep() {
    if (btRigidBody* rb = Built(_world, _proxy); rb && !_kinematic) {
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::WakeUp() {
    if (btRigidBody* rb = Built(_world, _proxy); rb && !_kinematic) rb->activate(true);
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* rb = Built(_world, _proxy);
    if (!rb || _kinematic) return;
    rb->activate(true);
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(ToBt(force)); break;
        // Multiplying by mass cancels Bullet's division: 2 m/s² on 5 kg becomes 10 N, which
        // accelerates the body by 2 again. VelocityChange does the same with an impulse.
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(force * _mass)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: rb->applyCentralImpulse(ToBt(force * _mass)); break;
    }
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    btRigidBody* rb = Built(_world, _proxy);
    if (!rb || _kinematic) return;
    rb->activate(true);
    // The lever arm runs from the centre of mass in world axes; a point off that centre also makes
    // the body turn.
    btVector3 rel = ToBt(point) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb->applyForce(ToBt(force), rel); break;
        case ForceMode::Acceleration: rb->applyForce(ToBt(force * _mass), rel); break;
        case ForceMode::Impulse: rb->applyImpulse(ToBt(force), rel); break;
        case ForceMode::VelocityChange: rb->applyImpulse(ToBt(force * _mass), rel); break;
    }
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* rb = Built(_world, _proxy);
    if (!rb || _kinematic) return;
    rb->activate(true);
    btVector3 t = ToBt(torque);
    // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first leaves
    // the requested angular change.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Mass ignored: scale by the inertia about the world axes.
        btMatrix3x3 inertia = rb->getInvInertiaTensorWorld().inverse();
        t = inertia * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) rb->applyTorque(t);
    else rb->applyTorqueImpulse(t);
}

void RigidBody::SyncFromObject() {
    if (!_world || !_proxy) return;
    // Flushing comes first because it may build or place the body, and the checks below read the
    // result.
    _world->Internals().Flush();
    if (!_proxy->inWorld || _proxy->kinematic) return;
    Transform& t = GetTransform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    // An object that has not moved since the last sync returns here, so a sleeping body is not
    // woken for nothing.
    if (pos == _proxy->lastPos && glm::dot(rot, _proxy->lastRot) > 1.0f - 1e-7f) return;
    // Bullet places a body by its centre of mass, not the object's origin: an unrotated object at
    // (0, 1, 0) with centre (0, 0.5, 0) goes to (0, 1.5, 0).
    btTransform pose = ToBt(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(_proxy->com));
    _proxy->rb->setCenterOfMassTransform(pose);
    // Bullet interpolates from a separate pose, which would otherwise still be at the old place.
    _proxy->rb->setInterpolationWorldTransform(pose);
    _proxy->rb->activate(true);
    _proxy->lastPos = pos;
    _proxy->lastRot = rot;
}

}  // namespace platform
