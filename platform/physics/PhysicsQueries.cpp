// Ray and sphere queries of the physics world.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

using physics::FromBt;
using physics::ToBt;

namespace {

// Which collider a hit on a Bullet object means, when the filter lets it through.
ColliderProxy* Accept(const PhysicsWorld::Impl& w, const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info,
                      const QueryFilter& filter) {
    if (o->getUserIndex() == kTagBody) {
        auto* b = static_cast<BodyProxy*>(o->getUserPointer());
        if (filter.ignoreBody && b->body == filter.ignoreBody) return nullptr;
    }
    // Compound children report their index as the triangle index.
    int child = info ? info->m_triangleIndex : -1;
    ColliderProxy* c = w.ColliderOf(o, child);
    if (!c) return nullptr;
    if (c->body && filter.ignoreBody && c->body->body == filter.ignoreBody) return nullptr;
    if (c->trigger && !filter.hitTriggers) return nullptr;
    if (!(filter.layers & LayerBit(c->collider->Layer()))) return nullptr;
    return c;
}

void Fill(RayHit& hit, ColliderProxy* c, const Vec3& point, const Vec3& normal, float distance) {
    hit.point = point;
    hit.normal = SafeNormalize(normal);
    hit.distance = distance;
    hit.collider = c->collider;
    hit.body = c->body ? c->body->body : nullptr;
    hit.object = c->collider->Object();
    hit.isTrigger = c->trigger;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    QueryFilter filter;
    bool all;
    btVector3 from, to;
    float length;
    std::vector<RayHit> hits;

    RayCollector(const PhysicsWorld::Impl& w, const QueryFilter& f, bool collectAll, const btVector3& a,
                 const btVector3& b, float len)
        : world(w), filter(f), all(collectAll), from(a), to(b), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kTagNone) return false;
        if (o->getUserIndex() == kTagCollider) {
            auto* c = static_cast<ColliderProxy*>(o->getUserPointer());
            if (c->trigger && !filter.hitTriggers) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = Accept(world, r.m_collisionObject, r.m_localShapeInfo, filter);
        if (!c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float f = r.m_hitFraction;
        RayHit hit;
        Fill(hit, c, FromBt(from.lerp(to, f)), FromBt(n), f * length);
        if (all) {
            hits.push_back(hit);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        if (f < m_closestHitFraction || hits.empty()) {
            hits.assign(1, hit);
            m_closestHitFraction = f;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl& world;
    QueryFilter filter;
    float length;
    bool found = false;
    RayHit hit;

    SweepCollector(const PhysicsWorld::Impl& w, const QueryFilter& f, float len) : world(w), filter(f), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kTagNone) return false;
        if (o->getUserIndex() == kTagCollider) {
            auto* c = static_cast<ColliderProxy*>(o->getUserPointer());
            if (c->trigger && !filter.hitTriggers) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = Accept(world, r.m_hitCollisionObject, r.m_localShapeInfo, filter);
        if (!c) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Fill(hit, c, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * length);
        m_closestHitFraction = r.m_hitFraction;
        found = true;
        return m_closestHitFraction;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RayHit& hit,
                           const QueryFilter& filter) const {
    Vec3 dir = SafeNormalize(direction);
    if (maxDistance <= 0 || glm::length(dir) < 0.5f) return false;
    _impl->Flush();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCollector cb(*_impl, filter, false, from, to, maxDistance);
    _impl->world->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits.front();
    return true;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             const QueryFilter& filter) const {
    Vec3 dir = SafeNormalize(direction);
    if (maxDistance <= 0 || glm::length(dir) < 0.5f) return {};
    _impl->Flush();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCollector cb(*_impl, filter, true, from, to, maxDistance);
    _impl->world->rayTest(from, to, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    // A mesh can report several triangles: keep each collider's nearest.
    std::vector<RayHit> out;
    for (const RayHit& h : cb.hits)
        if (std::none_of(out.begin(), out.end(), [&](const RayHit& o) { return o.collider == h.collider; }))
            out.push_back(h);
    return out;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              RayHit& hit, const QueryFilter& filter) const {
    Vec3 dir = SafeNormalize(direction);
    if (maxDistance <= 0 || radius <= 0 || glm::length(dir) < 0.5f) return false;
    _impl->Flush();
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    SweepCollector cb(*_impl, filter, maxDistance);
    _impl->world->convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    hit = cb.hit;
    return true;
}

}  // namespace platform
