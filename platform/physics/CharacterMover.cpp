/*
 * Walks an upright capsule through the physics world. Each Move makes its sweeps in a fixed order:
 * up by the step height, across while sliding along obstacles, then down to find the ground.
 * MoveWithGravity turns its fall speed into a displacement and passes it to Move, which sets
 * _grounded; that flag in turn decides when the fall speed is cleared. With no world or physics
 * object, Move simply shifts the transform.
 */
#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsAccess.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

using physics::FromBt;
using physics::ToBt;

namespace {

// The swept capsule is thinner by this much, and each sweep stops this far short of a hit, leaving
// a gap to the surface.
constexpr float kSkin = 0.02f;

// Finds the nearest hit that should stop the mover. needsCollision drops the mover itself,
// untagged objects and triggers early; addSingleResult applies the layer rules and the hit
// direction, which need the exact collider.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const PhysicsWorld::Impl& world;
    int layer;
    LayerMask mask;

    MoverSweep(const btVector3& from, const btVector3& to, const btCollisionObject* s, const PhysicsWorld::Impl& w,
               int l, LayerMask m)
        : ClosestConvexResultCallback(from, to), self(s), world(w), layer(l), mask(m) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || o->getUserIndex() == kTagNone) return false;
        if (o->getUserIndex() == kTagCollider && static_cast<ColliderProxy*>(o->getUserPointer())->trigger) return false;
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the index of the child that was hit in m_triangleIndex.
        ColliderProxy* c = world.ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // Returning the current closest fraction ignores this hit and lets the sweep go on
        // looking.
        if (!c || c->trigger) return m_closestHitFraction;
        int other = c->collider->Layer();
        if (!(mask & LayerBit(other)) || !world.LayersCollide(layer, other)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the move leaves do not stop it.
        if (n.dot(m_convexToWorld - m_convexFromWorld) > 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

}  // namespace

void CharacterMover::SetRadius(float radius) {
    _radius = std::max(radius, 0.01f);
    ShapeChanged();
}

void CharacterMover::SetHeight(float height) {
    _height = std::max(height, 0.02f);
    ShapeChanged();
}

void CharacterMover::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape CharacterMover::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    // A capsule cannot be shorter than its two caps: radius 0.3 with height 0.5 is treated as 0.6
    // high.
    s.height = std::max(_height, 2 * _radius);
    s.axis = 1;
    s.center = _center;
    return s;
}

bool CharacterMover::Move(const Vec3& displacement) {
    Transform& t = GetTransform();
    Vec3 start = t.Position();
    PhysicsWorld* world = PhysicsAccess::World(*this);
    ColliderProxy* proxy = PhysicsAccess::Proxy(*this);
    // A pending proxy may not have its object yet, so the queued work is done now and the proxy is
    // read again afterwards.
    if (world && proxy && proxy->pending) world->Internals().Flush();
    proxy = PhysicsAccess::Proxy(*this);
    if (!world || !proxy || !proxy->object) {
        t.SetPosition(start + displacement);
        _velocity = FrameTime::Delta() > 0 ? displacement / FrameTime::Delta() : Vec3(0);
        _grounded = false;
        return false;
    }
    PhysicsWorld::Impl& w = world->Internals();
    Vec3 scale = glm::abs(t.LossyScale());
    float r = _radius * std::max(scale.x, scale.z);
    // Bullet wants the straight middle without the caps: height 1.8 and radius 0.3 give 1.2.
    float h = std::max(_height * scale.y - 2 * r, 0.0f);
    btCapsuleShape capsule(std::max(r - kSkin, 0.005f), h);
    Quat rot = t.Rotation();
    Vec3 centerOffset = rot * (_center * scale);
    // Compared with the ground normal's y below: a 45 degree limit accepts normals with y of about
    // 0.707 or more.
    const float cosSlope = std::cos(std::clamp(_slopeLimit, 0.0f, 89.0f) * kDegToRad);
    bool blocked = false;

    // Sweeps the capsule (centre at `from`) by `delta`; returns the part of delta travelled.
    auto sweep = [&](const Vec3& from, const Vec3& delta, Vec3* normal) -> float {
        float len = glm::length(delta);
        if (len < 1e-6f) return 1.0f;
        btTransform a(btQuaternion::getIdentity(), ToBt(from));
        btTransform b(btQuaternion::getIdentity(), ToBt(from + delta));
        MoverSweep cb(a.getOrigin(), b.getOrigin(), proxy->object.get(), w, Layer(), _mask);
        w.world->convexSweepTest(&capsule, a, b, cb);
        if (!cb.hasHit()) return 1.0f;
        if (normal) *normal = FromBt(cb.m_hitNormalWorld);
        // Stop a little short so the next sweep does not start inside.
        return std::max(0.0f, cb.m_closestHitFraction - kSkin / len);
    };

    Vec3 c = start + centerOffset;
    Vec3 horizontal(displacement.x, 0, displacement.z);
    float vertical = displacement.y;

    // Up: the step height (and any rise asked for).
    float rise = (glm::length(horizontal) > 1e-6f ? _stepOffset : 0.0f) + std::max(vertical, 0.0f);
    Vec3 up(0, rise, 0);
    float f = sweep(c, up, nullptr);
    c += up * f;
    // Under a low ceiling only part of the rise happens, and the way down must take back just that
    // part.
    float risen = rise * f;

    // Across: slide along what is met.
    Vec3 remaining = horizontal;
    // Each pass can meet another wall, as in a corner; the limit of four ends the search when the
    // walls keep turning the move.
    for (int i = 0; i < 4 && glm::length(remaining) > 1e-5f; ++i) {
        Vec3 n(0, 1, 0);
        float g = sweep(c, remaining, &n);
        c += remaining * g;
        if (g >= 1.0f) break;
        blocked = true;
        remaining *= (1.0f - g);
        Vec3 flat(n.x, 0, n.z);
        if (glm::length(flat) < 1e-5f) break;
        flat = glm::normalize(flat);
        // Removes the part of the move that points into the wall. A remainder of (1, 0, 1) against
        // a normal of (-1, 0, 0) becomes (0, 0, 1).
        remaining -= flat * glm::dot(remaining, flat);
    }

    // Down: back by the step and by any fall; a little further only to feel for the ground.
    float drop = risen + std::max(-vertical, 0.0f);
    Vec3 ground(0, 1, 0);
    float probe = drop + 0.05f;
    float d = sweep(c, Vec3(0, -probe, 0), &ground);
    bool hitGround = d < 1.0f;
    // Capped at drop, so the extra 0.05 of the probe detects ground without pulling the mover down
    // to it.
    c.y -= std::min(probe * d, drop);
    // Ground steeper than the slope limit does not count, nor does any ground during an upward
    // move.
    _grounded = hitGround && ground.y >= cosSlope && vertical <= 1e-4f;

    Vec3 end = c - centerOffset;
    t.SetPosition(end);
    // Moves the physics object along with the transform and refreshes its bounds, so later queries
    // meet the capsule at its new place.
    proxy->object->setWorldTransform(ToBt(end, rot) * btTransform(btQuaternion::getIdentity(), ToBt(proxy->localCenter)));
    w.world->updateSingleAabb(proxy->object.get());
    proxy->lastPos = t.Position();
    proxy->lastRot = t.Rotation();
    float dt = FrameTime::Delta();
    _velocity = dt > 0 ? (end - start) / dt : Vec3(0);
    return blocked;
}

bool CharacterMover::MoveWithGravity(const Vec3& velocity) {
    float dt = FrameTime::Delta();
    if (dt <= 0) return false;
    PhysicsWorld* world = PhysicsAccess::World(*this);
    float g = world ? glm::length(world->Gravity()) : 9.81f;
    // Gravity is still added after this reset, so a standing mover presses down a little each
    // frame: at 0.02 s and 9.81 the speed is 0.196 and the move about 0.004 m. The y of the given
    // velocity is not used.
    if (_grounded) _fallSpeed = 0;
    _fallSpeed += g * dt;
    Vec3 move(velocity.x * dt, -_fallSpeed * dt, velocity.z * dt);
    bool blocked = Move(move);
    if (_grounded) _fallSpeed = 0;
    return blocked;
}

}  // namespace platform
