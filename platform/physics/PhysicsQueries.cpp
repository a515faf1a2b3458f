// Ray and sphere queries of the physics world.
#include <algorithm>
#include <cmath>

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
        // A hit on the ignored body is refused before its child is looked up. The same test below
        // covers colliders that have their own collision object but belong to that body, which are
        // its triggers.
        if (filter.ignoreBody && b->body == filter.ignoreBody) return nullptr;
    }
    // Compound children report their index as the triangle index.
    int child = info ? info->m_triangleIndex : -1;
    // With no shape info the child is -1, which still names a collider that has its own object, or
    // the solid of a body that has just one. Otherwise the hit is dropped.
    ColliderProxy* c = w.ColliderOf(o, child);
    if (!c) return nullptr;
    if (c->body && filter.ignoreBody && c->body->body == filter.ignoreBody) return nullptr;
    if (c->trigger && !filter.hitTriggers) return nullptr;
    // The collider's own layer decides, not the body's. LayerBit gives 0 for a layer outside
    // 0..31, so such a collider is not hit by any mask.
    if (!(filter.layers & LayerBit(c->collider->Layer()))) return nullptr;
    return c;
}

// Expects the distance in world units; callers that get a fraction from Bullet multiply it by the
// length first.
void Fill(RayHit& hit, ColliderProxy* c, const Vec3& point, const Vec3& normal, float distance) {
    hit.point = point;
    hit.normal = SafeNormalize(normal);
    hit.distance = distance;
    hit.collider = c->collider;
    hit.body = c->body ? c->body->body : nullptr;
    hit.object = c->collider->Object();
    hit.isTrigger = c->trigger;
}

// Bullet finds ray hits on convex shapes iteratively, which loses centimetres on large boxes:
// boxes and spheres are solved exactly instead.
btTransform ShapePose(const ColliderProxy* c) {
    // A collision object's transform already contains the shape's centre offset. A solid has no
    // object, so its pose is the body's centre of mass pose times its place in the compound.
    if (c->object) return c->object->getWorldTransform();
    if (c->body && c->body->rb && c->body->compound && c->child >= 0)
        return c->body->rb->getWorldTransform() * c->body->compound->getChildTransform(c->child);
    return btTransform::getIdentity();
}

// Replaces the hit's distance, point and normal with an exact answer and returns true. On false
// the hit is untouched, so a caller can keep Bullet's estimate. dir must have length 1, because t
// is used directly as a distance.
bool Refine(const ColliderProxy* c, const btVector3& from, const btVector3& dir, float length, RayHit& hit) {
    int type = c->shape->getShapeType();
    btTransform pose = ShapePose(c);
    if (type == BOX_SHAPE_PROXYTYPE) {
        auto* box = static_cast<const btBoxShape*>(c->shape.get());
        btVector3 half = box->getHalfExtentsWithMargin();
        btTransform inv = pose.inverse();
        btVector3 o = inv * from;
        btVector3 d = inv.getBasis() * dir;
        // Slab test in the box's space: the ray is inside while it is between all three pairs of
        // faces. With half extents 1, a ray from (0, 0, -5) along +Z enters at 4 and leaves at 6,
        // giving distance 4 and normal (0, 0, -1).
        float enter = -1e30f, exit = 1e30f;
        int axis = -1;
        float sign = 1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to a pair of faces cannot cross them, and dividing would give
            // infinities. It misses if it starts outside them; otherwise this axis sets no bound.
            if (std::abs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) return false;
                continue;
            }
            float t0 = (-half[i] - o[i]) / d[i];
            float t1 = (half[i] - o[i]) / d[i];
            // Moving in the positive direction the ray meets the negative face first, so the
            // normal's sign is -1. The swap means the opposite direction and flips it.
            float s = -1;
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1;
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
                sign = s;
            }
            exit = std::min(exit, t1);
        }
        // A negative entry means the ray starts inside the box or the box lies behind it; both
        // count as no hit.
        if (axis < 0 || enter > exit || enter < 0 || enter > length) return false;
        btVector3 n(0, 0, 0);
        n[axis] = sign;
        hit.distance = enter;
        hit.point = FromBt(from + dir * enter);
        hit.normal = FromBt(pose.getBasis() * n);
        return true;
    }
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        float r = static_cast<const btSphereShape*>(c->shape.get())->getRadius();
        btVector3 m = from - pose.getOrigin();
        float b = m.dot(dir);
        // Smaller root of t*t + 2*b*t + q = 0. From 5 units away straight at a sphere of radius 1,
        // b is -5, q is 24, the discriminant is 1 and t is 4. A negative q means the start is
        // inside, which is no hit.
        float q = m.dot(m) - r * r;
        float disc = b * b - q;
        if (q < 0 || disc < 0) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > length) return false;
        hit.distance = t;
        hit.point = FromBt(from + dir * t);
        hit.normal = SafeNormalize(hit.point - FromBt(pose.getOrigin()));
        return true;
    }
    return false;
}

// Gathers ray hits by two routes. Boxes and spheres with their own collision object are solved in
// needsCollision; everything else, including the solids of bodies, arrives through
// addSingleResult. Both end in Keep, which holds either all hits or just the nearest.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    QueryFilter filter;
    bool all;
    btVector3 from, to, dir;
    float length;
    // Filled from needsCollision too, which Bullet declares const.
    mutable std::vector<RayHit> hits;

    // Divides by len, so it must be above zero; both callers return early otherwise.
    RayCollector(const PhysicsWorld::Impl& w, const QueryFilter& f, bool collectAll, const btVector3& a,
                 const btVector3& b, float len)
        : world(w), filter(f), all(collectAll), from(a), to(b), dir((b - a) / len), length(len) {}

    void Keep(const RayHit& hit) const {
        if (all) {
            hits.push_back(hit);
        } else if (hits.empty() || hit.distance < hits.front().distance) {
            hits.assign(1, hit);
        }
    }

    // Returning false makes Bullet skip its narrow test for the object. A hit found here does not
    // shorten Bullet's search, so farther shapes may still be reported and Keep picks the nearest.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kTagNone) return false;
        if (o->getUserIndex() == kTagCollider) {
            auto* c = static_cast<ColliderProxy*>(o->getUserPointer());
            if (c->trigger && !filter.hitTriggers) return false;
            int type = c->shape->getShapeType();
            if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE) {
                // Solved here exactly; Bullet's own test is skipped.
                if (ColliderProxy* ok = Accept(world, o, nullptr, filter)) {
                    RayHit hit;
                    // The zero values are fillers for Refine to replace; the hit is kept only when
                    // it did.
                    Fill(hit, ok, Vec3(0), Vec3(0, 1, 0), 0);
                    if (Refine(ok, from, dir, length, hit)) Keep(hit);
                }
                return false;
            }
        }
        return true;
    }

    // Returning the old fraction leaves the search range as it was, so a refused collider does not
    // hide what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = Accept(world, r.m_collisionObject, r.m_localShapeInfo, filter);
        if (!c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RayHit hit;
        // The fraction runs along the whole ray: 0.25 of a ray of 40 is a distance of 10.
        Fill(hit, c, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n), r.m_hitFraction * length);
        Refine(c, from, dir, length, hit);
        m_collisionObject = r.m_collisionObject;
        Keep(hit);
        // When collecting all, the fraction is left alone so that the full ray is searched.
        // Otherwise a nearest hit at 20 on a ray of 100 sets it to 0.205, half a unit further on.
        if (!all) {
            // Keep searching a little past it: other shapes' estimates may be as rough.
            m_closestHitFraction = std::min(1.0f, hits.front().distance / length + 0.5f / length);
        }
        return m_closestHitFraction;
    }
};

// Keeps the nearest hit of a sweep, narrowing Bullet's search with each one it accepts.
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
        // found lets the first hit through even when it lies at the very end of the sweep, where
        // its fraction equals the starting value.
        if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The distance is how far the swept shape's centre travelled, not the distance from the
        // origin to the touched point.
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
    // The length test catches a direction too short to normalize, which has nowhere to go.
    if (maxDistance <= 0 || glm::length(dir) < 0.5f) return false;
    // Places colliders and bodies still waiting for it, so that the query sees them. A transform
    // merely moved since the last step is not taken up here; SyncIn does that.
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
    // Must come before the loop below, which keeps the first hit of each collider and relies on it
    // being the nearest. Being stable, it leaves equal distances in the order they were reported.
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
    // A sphere needs a positive radius; the other tests are those of Raycast.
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
