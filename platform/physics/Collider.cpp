/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and property changes are passed on by ShapeChanged, which does nothing while
 * there is no world. Queries that depend on the proxy first flush pending work, so they read its
 * built state.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

Collider::~Collider() {
    if (_world) _world->Unregister(*this);
}

void Collider::OnEnabled() { PhysicsWorld::Require().Register(*this); }

void Collider::OnDisabled() {
    // The second argument tells the world whether the collider or its object is being destroyed
    // rather than just switched off.
    if (_world) _world->Unregister(*this, IsDestroyed() || (Object() && Object()->IsDestroyed()));
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    ShapeChanged();
}

int Collider::Layer() const { return Object() ? Object()->Layer() : 0; }

RigidBody* Collider::AttachedBody() const {
    if (_world && _proxy) {
        if (_proxy->pending) _world->Internals().Flush();
        // The proxy is tested again because the flush may have changed it.
        if (_proxy && _proxy->body) return _proxy->body->body;
        if (_proxy) return nullptr;
    }
    // Without a proxy, the nearest body on this object or a parent is the answer.
    for (SceneObject* o = Object(); o; o = o->Parent())
        if (RigidBody* b = o->GetComponent<RigidBody>()) return b;
    return nullptr;
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    ShapeChanged();
}

void Collider::SetRestitution(float restitution) {
    _restitution = restitution;
    ShapeChanged();
}

namespace {
void BoundsOf(const Collider& c, ColliderProxy* p, btVector3& lo, btVector3& hi) {
    // With no shape built, both corners stay at the object's position.
    lo = hi = physics::ToBt(c.GetTransform().Position());
    if (!p || !p->shape) return;
    if (p->object) {
        p->shape->getAabb(p->object->getWorldTransform(), lo, hi);
    } else if (p->body && p->body->rb && p->child >= 0) {
        // A collider that is part of a body has no object of its own, so its place is the body's
        // transform times its child transform.
        btTransform t = p->body->rb->getWorldTransform() * p->body->compound->getChildTransform(p->child);
        p->shape->getAabb(t, lo, hi);
    }
}
}  // namespace

Vec3 Collider::BoundsMin() const {
    if (_world && _proxy && _proxy->pending) _world->Internals().Flush();
    btVector3 lo, hi;
    BoundsOf(*this, _proxy, lo, hi);
    return physics::FromBt(lo);
}

Vec3 Collider::BoundsMax() const {
    if (_world && _proxy && _proxy->pending) _world->Internals().Flush();
    btVector3 lo, hi;
    BoundsOf(*this, _proxy, lo, hi);
    return physics::FromBt(hi);
}

void Collider::ShapeChanged() {
    if (_world) _world->ColliderChanged(*this);
}

}  // namespace platform
