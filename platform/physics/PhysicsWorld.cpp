/*
 * Mirrors the scene's colliders, bodies and joints into a Bullet world, steps it and writes the
 * result back. Registering or changing a component only marks its proxy, and Flush does the work
 * later in the order colliders, bodies, joints, because each stage builds on the one before.
 * PhysicsStep runs Flush, SyncIn, the Bullet step, SyncOut, the joint break test and
 * CollectEvents. Between steps AfterPhysics draws bodies ahead and BeginFrame takes that back. The
 * stored lastPos and lastRot are how these methods recognise a transform that game code has moved.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/detail/PhysicsAccess.h"
#include "platform/physics/detail/PhysicsInternals.h"

namespace platform {

using physics::FromBt;
using physics::ToBt;

namespace {

// Bullet asks this for each pair of child shapes once compounds are involved. The object filter
// only knows a body's own layer and id, so the colliders on it get their say here. Shapes without
// a proxy, or from different worlds, pass.
bool CompoundChildFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* c0 = static_cast<ColliderProxy*>(s0->getUserPointer());
    auto* c1 = static_cast<ColliderProxy*>(s1->getUserPointer());
    if (!c0 || !c1 || c0->world != c1->world || !c0->world) return true;
    if (c0->world->IsIgnored(c0->id, c1->id)) return false;
    return c0->world->LayersCollide(c0->collider->Layer(), c1->collider->Layer());
}

bool IsTriggerObject(const btCollisionObject* o) {
    return o->getUserIndex() == kTagCollider && static_cast<const ColliderProxy*>(o->getUserPointer())->trigger;
}

// The dot product is taken absolute because q and -q are the same rotation. Turns below about a
// thousandth of a radian count as no change.
bool PoseDiffers(const Vec3& p0, const Quat& r0, const Vec3& p1, const Quat& r1) {
    const float eps = 1e-5f;
    if (std::abs(p0.x - p1.x) > eps || std::abs(p0.y - p1.y) > eps || std::abs(p0.z - p1.z) > eps) return true;
    return std::abs(glm::dot(r0, r1)) < 1.0f - 1e-7f;
}

btTransform Translate(const Vec3& v) { return btTransform(btQuaternion::getIdentity(), ToBt(v)); }

// Records the local pose of the transform and its ancestors. If the chain is longer than the
// array, the length becomes -1 and ChainMoved reports a move every time, leaving the decision to
// the world pose.
void TakeChain(ColliderProxy& c) {
    int n = 0;
    const Transform* t = &c.collider->GetTransform();
    for (; t && n < ColliderProxy::kChainDepth; t = t->Parent())
        c.chain[n++] = {t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
    c.chainLength = t ? -1 : n;
}

// True when any level of the chain moved or the chain itself changed (a new parent).
bool ChainMoved(const ColliderProxy& c) {
    // Covers both a chain too long to record and one not recorded yet.
    if (c.chainLength <= 0) return true;
    const Transform* t = c.chain[0].transform;  // the collider's own, for as long as it lives
    for (int i = 0; i < c.chainLength; ++i) {
        const ChainLink& link = c.chain[i];
        // Recorded ancestors are only compared by address and never read, as they may have been
        // destroyed. What is read comes from the current walk.
        if (link.transform != t) return true;
        if (t->LocalPosition() != link.position || t->LocalRotation() != link.rotation || t->LocalScale() != link.scale)
            return true;
        t = t->Parent();
    }
    // The recorded chain ended at a root. If there is a further parent now, the old root was put
    // under something.
    return t != nullptr;
}

}  // namespace

// ---- filtering ----

bool FilteredDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) {
        // Bullet leaves two objects at rest alone; a trigger still wants them: it keeps hearing
        // what stands in it while that sleeps, and one placed around a sleeping body finds it.
        bool restingInTrigger = !a->isActive() && !b->isActive() && (IsTriggerObject(a) || IsTriggerObject(b)) &&
                                a->checkCollideWith(b) && b->checkCollideWith(a);
        if (!restingInTrigger) return false;
    }
    // Layers and ignored pairs can change while two boxes keep overlapping, so they are asked here
    // and not when the broadphase forms the pair.
    return _impl->FullPass(a, b);
}

namespace {
// Refuses pairs as the broadphase forms them, on structure alone. A pair refused here is not
// cached, so a later change of layers could not bring it back while the boxes stay overlapped.
class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(PhysicsWorld::Impl* impl) : _impl(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return _impl->StructuralPass(a, b);
    }

private:
    PhysicsWorld::Impl* _impl;
};
}  // namespace

// The world keeps plain pointers to the configuration, dispatcher, broadphase and solver, so they
// are made first and have to outlive it.
PhysicsWorld::Impl::Impl() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<FilteredDispatcher>(config.get(), this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(ToBt(gravity));
    // Bullet then refreshes the boxes of active objects only. Code that moves a static or sleeping
    // object must call updateSingleAabb itself.
    world->setForceUpdateAllAabbs(false);
    world->getSolverInfo().m_numIterations = 20;
    overlapFilter = std::make_unique<OverlapFilter>(this);
    world->getPairCache()->setOverlapFilterCallback(overlapFilter.get());
    for (auto& row : layerMatrix) row = 0xFFFFFFFFu;
    // These callbacks are globals of Bullet, shared by every world in the process, so a callback
    // already set is left in place. CompoundChildFilter finds its world through the proxies for
    // the same reason.
    if (!gCompoundChildShapePairCallback) gCompoundChildShapePairCallback = CompoundChildFilter;
    if (!gCompoundCompoundChildShapePairCallback) gCompoundCompoundChildShapePairCallback = CompoundChildFilter;
}

// Takes constraints out first, then bodies, then collision objects, as constraints refer to
// bodies. The components may outlive the world, so their pointers to it are cleared.
PhysicsWorld::Impl::~Impl() {
    for (auto& [id, j] : joints) {
        if (j->constraint) world->removeConstraint(j->constraint.get());
        PhysicsAccess::Proxy(*j->joint) = nullptr;
        PhysicsAccess::World(*j->joint) = nullptr;
    }
    for (auto& [id, b] : bodies) {
        if (b->inWorld) world->removeRigidBody(b->rb.get());
        PhysicsAccess::Proxy(*b->body) = nullptr;
        PhysicsAccess::World(*b->body) = nullptr;
    }
    for (auto& [id, c] : colliders) {
        if (c->object && c->inWorld) world->removeCollisionObject(c->object.get());
        PhysicsAccess::Proxy(*c->collider) = nullptr;
        PhysicsAccess::World(*c->collider) = nullptr;
    }
    joints.clear();
    // Bodies go before colliders because their compounds point at shapes the collider proxies own.
    bodies.clear();
    colliders.clear();
}

// Pairs are stored with the smaller id first, so the order of the arguments does not matter.
bool PhysicsWorld::Impl::IsIgnored(uint64_t a, uint64_t b) const {
    if (ignored.empty()) return false;
    return ignored.count(PairKey{std::min(a, b), std::max(a, b)}) > 0;
}

// A collider with its own object answers with the body it is a trigger of, or null for statics and
// movers.
BodyProxy* PhysicsWorld::Impl::BodyOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagBody) return static_cast<BodyProxy*>(o->getUserPointer());
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer())->body;
    return nullptr;
}

// Bodies and colliders draw ids from one counter, so the results can be compared without knowing
// the kind. An untagged object gives 0.
uint64_t PhysicsWorld::Impl::ObjectId(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagBody) return static_cast<BodyProxy*>(o->getUserPointer())->id;
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer())->id;
    return 0;
}

// The child index is a place in solids, which holds because RebuildBody fills the compound in that
// order and a body leaves the world as soon as its list changes. An unknown index is still
// answered for a body with a single solid.
ColliderProxy* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer());
    if (o->getUserIndex() == kTagBody) {
        auto* b = static_cast<BodyProxy*>(o->getUserPointer());
        if (child >= 0 && child < static_cast<int>(b->solids.size())) return b->solids[child];
        if (b->solids.size() == 1) return b->solids[0];
    }
    return nullptr;
}

// A body gives the layer of its own object here, even if its colliders sit on objects with other
// layers.
int PhysicsWorld::Impl::ObjectLayer(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagBody) return static_cast<BodyProxy*>(o->getUserPointer())->body->Object()->Layer();
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer())->collider->Layer();
    return 0;
}

// Rules that depend only on what the objects are. Parts of one body do not meet, at least one side
// must be able to move, and without a trigger one side must be a dynamic body. So a mover against
// a static wall gives no pair, while a mover entering a static trigger does.
bool PhysicsWorld::Impl::StructuralPass(const btCollisionObject* a, const btCollisionObject* b) const {
    BodyProxy* ba = BodyOf(a);
    BodyProxy* bb = BodyOf(b);
    if (ba && ba == bb) return false;
    auto* ca = a->getUserIndex() == kTagCollider ? static_cast<ColliderProxy*>(a->getUserPointer()) : nullptr;
    auto* cb = b->getUserIndex() == kTagCollider ? static_cast<ColliderProxy*>(b->getUserPointer()) : nullptr;
    bool trigA = ca && ca->trigger, trigB = cb && cb->trigger;
    bool movingA = ba || (ca && ca->mover), movingB = bb || (cb && cb->mover);
    if (!movingA && !movingB) return false;
    // A trigger of a dynamic body is not itself dynamic: only the body's own object is pushed by
    // the solver.
    bool dynA = !ca && ba && !ba->kinematic, dynB = !cb && bb && !bb->kinematic;
    if (!trigA && !trigB && !dynA && !dynB) return false;
    return true;
}

// Ignored pairs are stored by collider id, so this catches colliders with their own object. Solids
// are looked up here by their body's id and are matched in CompoundChildFilter.
bool PhysicsWorld::Impl::FullPass(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!StructuralPass(a, b)) return false;
    if (!LayersCollide(ObjectLayer(a), ObjectLayer(b))) return false;
    return !IsIgnored(ObjectId(a), ObjectId(b));
}

// ---- placement ----

BodyProxy* PhysicsWorld::Impl::FindOwnerBody(Collider& c) {
    // Walks from the collider's own object upwards and takes the first body registered in this
    // world. A body without a proxy here is passed over, and the search goes on to its parents.
    for (SceneObject* o = c.Object(); o; o = o->Parent()) {
        for (RigidBody* rb : o->GetComponents<RigidBody>())
            if (BodyProxy* b = ProxyOf(*rb)) return b;
    }
    return nullptr;
}

// Builds the Bullet shape with the scale baked in. The old mesh buffers are cleared at once, so
// the old shape must already be out of the world; Resolve calls Detach first for this.
void PhysicsWorld::Impl::BuildShape(ColliderProxy& c) {
    ColliderShape s = c.collider->Shape();
    // Mirrored axes count by their size. The value is kept so that SyncIn can compare later scales
    // with it.
    Vec3 scale = glm::abs(c.collider->GetTransform().LossyScale());
    c.lastScale = scale;
    c.meshInterface.reset();
    c.meshVertices.clear();
    c.meshIndices.clear();
    std::unique_ptr<btCollisionShape> shape;
    Vec3 center = s.center * scale;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents: size 2 at scale 3 gives 3. A flat side is raised to 0.005
            // so the box keeps some thickness.
            Vec3 half = glm::max(glm::abs(s.size) * scale * 0.5f, Vec3(0.005f));
            shape = std::make_unique<btBoxShape>(ToBt(half));
            c.volume = 8 * half.x * half.y * half.z;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 3) becomes 1.5.
            float r = std::max(std::abs(s.radius) * std::max({scale.x, scale.y, scale.z}), 0.005f);
            shape = std::make_unique<btSphereShape>(r);
            c.volume = 4.18879f * r * r * r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.axis, 0, 2);
            float along = scale[axis];
            float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            float r = std::max(std::abs(s.radius) * across, 0.005f);
            // Bullet's capsule height leaves out the caps. Height 2 and radius 0.5 give 1; with
            // the long axis scaled by 2 it is 4 - 1 = 3. If the caps alone are taller than the
            // capsule, 0 remains and it acts as a sphere.
            float h = std::max(std::abs(s.height) * along - 2 * r, 0.0f);
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else shape = std::make_unique<btCapsuleShape>(r, h);
            c.volume = 3.14159f * r * r * (h + 1.33333f * r);
            break;
        }
        case ColliderShape::Kind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            Vec3 lo(1e30f), hi(-1e30f);
            if (s.points)
                for (const Vec3& p : *s.points) {
                    Vec3 q = p * scale;
                    // Passing false puts off the bounding box, which is worked out once after the
                    // last point instead of for each one.
                    hull->addPoint(ToBt(q), false);
                    lo = glm::min(lo, q);
                    hi = glm::max(hi, q);
                }
            // A hull without any point would have no bounds, so it gets a single point at the
            // origin.
            if (hull->getNumPoints() == 0) {
                Log::Warning("Convex collider on '" + c.collider->Object()->Name() + "' has no points.");
                hull->addPoint(btVector3(0, 0, 0), false);
                lo = hi = Vec3(0);
            }
            hull->recalcLocalAabb();
            Vec3 ext = glm::max(hi - lo, Vec3(0));
            // Half of the bounding box is a rough figure. Volumes serve only as weights for the
            // centre of mass in RebuildBody.
            c.volume = ext.x * ext.y * ext.z * 0.5f;
            center = (lo + hi) * 0.5f;
            shape = std::move(hull);
            break;
        }
        case ColliderShape::Kind::StaticMesh: {
            if (s.points) {
                c.meshVertices.reserve(s.points->size() * 3);
                for (const Vec3& p : *s.points) {
                    Vec3 q = p * scale;
                    c.meshVertices.insert(c.meshVertices.end(), {q.x, q.y, q.z});
                }
            }
            if (s.indices && s.points) {
                // Triangles that point past the vertices are left out.
                size_t n = s.points->size();
                const auto& idx = *s.indices;
                // One or two indices left over at the end do not make a triangle and are ignored.
                for (size_t i = 0; i + 2 < idx.size(); i += 3)
                    if (idx[i] < n && idx[i + 1] < n && idx[i + 2] < n)
                        c.meshIndices.insert(c.meshIndices.end(), {static_cast<int>(idx[i]), static_cast<int>(idx[i + 1]),
                                                                   static_cast<int>(idx[i + 2])});
            }
            if (c.meshIndices.size() < 3 || c.meshVertices.empty()) {
                // An empty mesh still takes part as nothing at all.
                shape = std::make_unique<btEmptyShape>();
            } else {
                // This structure only points into meshVertices and meshIndices. They live in the
                // proxy for that reason and must not be resized while the shape is in use.
                btIndexedMesh mesh;
                mesh.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
                mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
                mesh.m_triangleIndexStride = 3 * sizeof(int);
                mesh.m_numVertices = static_cast<int>(c.meshVertices.size() / 3);
                mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
                mesh.m_vertexStride = 3 * sizeof(float);
                mesh.m_indexType = PHY_INTEGER;
                mesh.m_vertexType = PHY_FLOAT;
                c.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
                c.meshInterface->addIndexedMesh(mesh, PHY_INTEGER);
                shape = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true, true);
            }
            c.volume = 0;
            center = Vec3(0);
            break;
        }
    }
    // Lets CompoundChildFilter get from a child shape back to its collider.
    shape->setUserPointer(&c);
    c.shape = std::move(shape);
    c.localCenter = center;  // in the collider object's space until placed on a body
}

// Takes the collider out of wherever it was placed: a body's lists, the world or the statics. For
// a collider that was not placed yet each part does nothing, so it can be called at any time.
void PhysicsWorld::Impl::Detach(ColliderProxy& c) {
    if (c.body) {
        BodyProxy* b = c.body;
        std::erase(b->solids, &c);
        std::erase(b->triggers, &c);
        b->dirty = true;
        dirty = true;
        // Nothing may touch the old compound until the body is rebuilt.
        RemoveBodyFromWorld(*b);
        c.body = nullptr;
    }
    // The world holds a plain pointer to the object, so removal comes before the reset.
    if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
    c.inWorld = false;
    c.object.reset();
    RemoveStatic(c);
    c.child = -1;
}

// Places a collider afresh. A solid under a body becomes part of that body's compound and gets no
// object; a trigger, mover or static gets a collision object of its own. Detach runs first, so the
// collider is in one place at a time.
void PhysicsWorld::Impl::Resolve(ColliderProxy& c) {
    Detach(c);
    c.pending = false;
    Collider& col = *c.collider;
    c.trigger = col.IsTrigger();
    c.mover = dynamic_cast<CharacterMover*>(&col) != nullptr;
    // A mover follows its own transform and is not joined to a body, even below one.
    BodyProxy* owner = c.mover ? nullptr : FindOwnerBody(col);
    BuildShape(c);
    Transform& t = col.GetTransform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    c.lastPos = pos;
    c.lastRot = rot;
    btTransform pose = ToBt(pos, rot) * Translate(c.localCenter);

    if (owner && !c.trigger) {
        // A skipped mesh ends up with no body and no object, so it takes part in nothing until it
        // is resolved again.
        if (col.Shape().kind == ColliderShape::Kind::StaticMesh) {
            Log::Warning("Static mesh collider on '" + col.Object()->Name() +
                         "' belongs to a moving body and is skipped.");
            return;
        }
        c.body = owner;
        owner->solids.push_back(&c);
        owner->dirty = true;
        dirty = true;
        // The compound no longer matches the list. The body stays out until RebuildBody, which
        // Flush runs after its colliders.
        RemoveBodyFromWorld(*owner);
        return;
    }

    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.get());
    obj->setUserPointer(&c);
    obj->setUserIndex(kTagCollider);
    obj->setFriction(col.Friction());
    obj->setRestitution(col.Restitution());
    int flags = 0;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (owner || c.mover) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else flags |= btCollisionObject::CF_STATIC_OBJECT;
    obj->setCollisionFlags(flags);
    if (owner) {
        c.body = owner;
        owner->triggers.push_back(&c);
        Transform& bt = owner->body->GetTransform();
        // The trigger's pose relative to the body, with which SyncIn carries it along. With the
        // body at (10, 0, 0) and the trigger at (10, 2, 0), both unrotated, this is (0, 2, 0).
        c.local = ToBt(bt.Position(), bt.Rotation()).inverse() * pose;
        obj->setWorldTransform(pose);
        // A moving trigger must not fall asleep, or Bullet would stop treating it as active.
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        obj->setWorldTransform(pose);
        if (c.mover) obj->setActivationState(DISABLE_DEACTIVATION);
        // The list holds everything that follows its own transform, so movers are in it as well as
        // statics.
        AddStatic(c);
        TakeChain(c);
    }
    world->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // A static is marked as asleep, so that together with a sleeping body it counts as a pair at
    // rest and costs no narrow test, unless it is a trigger.
    if (!owner && !c.mover) obj->setActivationState(ISLAND_SLEEPING);
    world->updateSingleAabb(obj.get());
    c.object = std::move(obj);
    c.inWorld = true;
}

// Remembers the slot so that removal needs no search. A second call does nothing.
void PhysicsWorld::Impl::AddStatic(ColliderProxy& c) {
    if (c.staticIndex >= 0) return;
    c.staticIndex = static_cast<int>(statics.size());
    statics.push_back(&c);
}

// Fills the gap with the last entry: removing A from [A, B, C] leaves [C, B] with C's index set to
// 0. The collider's own index is cleared last, because it may itself be the last entry.
void PhysicsWorld::Impl::RemoveStatic(ColliderProxy& c) {
    if (c.staticIndex < 0) return;
    ColliderProxy* last = statics.back();
    statics[c.staticIndex] = last;
    last->staticIndex = c.staticIndex;
    statics.pop_back();
    c.staticIndex = -1;
}

// The pose of the scene object, without the centre of mass offset that Bullet's own body pose
// includes.
btTransform PhysicsWorld::Impl::BodyObjectPose(const BodyProxy& b) const {
    Transform& t = b.body->GetTransform();
    return ToBt(t.Position(), t.Rotation());
}

// Takes the body out but keeps its Bullet object, whose velocities RebuildBody carries over.
void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyProxy& b) {
    if (!b.inWorld) return;
    // Joints hold the body; they are rebuilt with it.
    DropJointsOf(b);
    world->removeRigidBody(b.rb.get());
    b.inWorld = false;
}

// Does nothing before the first RebuildBody, when there is no Bullet body yet.
void PhysicsWorld::Impl::AddBodyToWorld(BodyProxy& b) {
    if (b.inWorld || !b.rb) return;
    world->addRigidBody(b.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

// Makes the Bullet body anew from the component and its solids. Bullet puts a body's origin at its
// centre of mass, so children are shifted by -com and the body's pose by +com; every conversion
// between the two sides has to repeat that shift.
void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
    RemoveBodyFromWorld(b);
    RigidBody& body = *b.body;
    Transform& t = body.GetTransform();
    Vec3 pos = t.Position();
    Quat rot = t.Rotation();
    btTransform objPose = ToBt(pos, rot);
    btTransform inv = objPose.inverse();

    // Children in the body object's space.
    float totalVolume = 0;
    Vec3 weighted(0), plain(0);
    for (ColliderProxy* s : b.solids) {
        Transform& ct = s->collider->GetTransform();
        btTransform cp = ToBt(ct.Position(), ct.Rotation()) * Translate(s->localCenter);
        s->local = inv * cp;
        Vec3 c = FromBt(s->local.getOrigin());
        weighted += c * s->volume;
        plain += c;
        totalVolume += s->volume;
    }
    // A centre set on the component wins; otherwise volumes weigh the solids' centres. Volumes 1
    // and 3 at x = 0 and x = 4 give 12 / 4 = 3. With no volume at all the plain average is used,
    // and without solids the object's origin.
    if (PhysicsAccess::CustomCenter(body)) b.com = PhysicsAccess::Center(body);
    else if (totalVolume > 1e-9f) b.com = weighted / totalVolume;
    else if (!b.solids.empty()) b.com = plain / static_cast<float>(b.solids.size());
    else b.com = Vec3(0);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    // Shared by the bodies that have no solids, so their compounds are not left without a child.
    static btEmptyShape emptyShape;
    int index = 0;
    for (ColliderProxy* s : b.solids) {
        // Children are added in the order of solids, which ColliderOf depends on when it turns an
        // index back into a collider.
        compound->addChildShape(Translate(-b.com) * s->local, s->shape.get());
        s->child = index++;
    }
    if (b.solids.empty()) compound->addChildShape(btTransform::getIdentity(), &emptyShape);

    b.kinematic = body.IsKinematic();
    // Bullet reads a mass of 0 as immovable, so a dynamic body keeps a small positive one.
    float mass = std::max(body.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        if (!b.solids.empty()) compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * mass);
    }
    float btMass = b.kinematic ? 0.0f : mass;

    btTransform comPose = objPose * Translate(b.com);
    // A rebuild must not stop a moving body. The first time there is no Bullet body to ask, so the
    // velocities given before registration are used.
    Vec3 keepVel = b.rb ? FromBt(b.rb->getLinearVelocity()) : b.pendingVelocity;
    Vec3 keepAng = b.rb ? FromBt(b.rb->getAngularVelocity()) : b.pendingAngular;
    if (!b.rb) {
        btRigidBody::btRigidBodyConstructionInfo info(btMass, nullptr, compound.get(), inertia);
        b.rb = std::make_unique<btRigidBody>(info);
        b.rb->setUserPointer(&b);
        b.rb->setUserIndex(kTagBody);
    } else {
        b.rb->setCollisionShape(compound.get());
        b.rb->setMassProps(btMass, inertia);
    }
    // This frees the old compound, so the body must already point at the new one.
    b.compound = std::move(compound);
    // Bullet asks the motion state for a kinematic body's pose at each step and derives its
    // velocity from the change. The motion state is set to the current pose, so the rebuild itself
    // does not look like movement.
    if (b.kinematic) {
        if (!b.motion) b.motion = std::make_unique<KinematicMotion>();
        b.motion->pose = comPose;
        b.rb->setMotionState(b.motion.get());
        b.rb->setCollisionFlags((b.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                ~btCollisionObject::CF_STATIC_OBJECT);
        b.rb->setActivationState(DISABLE_DEACTIVATION);
        keepVel = Vec3(0);
        keepAng = Vec3(0);
    } else {
        b.rb->setMotionState(nullptr);
        b.rb->setCollisionFlags(b.rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because a body that was kinematic until now carries DISABLE_DEACTIVATION, which
        // the plain setter does not replace. The body could then never sleep.
        b.rb->forceActivationState(ACTIVE_TAG);
        b.rb->setDeactivationTime(0);
    }
    b.rb->setWorldTransform(comPose);
    // The interpolation pose is moved as well, so Bullet sees no jump from where the body was
    // before.
    b.rb->setInterpolationWorldTransform(comPose);
    b.rb->setCenterOfMassTransform(comPose);
    // The inertia in world axes depends on the rotation, so it is worked out after the pose is
    // set.
    b.rb->updateInertiaTensor();
    b.rb->setLinearVelocity(ToBt(keepVel));
    b.rb->setAngularVelocity(ToBt(keepAng));
    b.rb->setInterpolationLinearVelocity(ToBt(keepVel));
    b.rb->setInterpolationAngularVelocity(ToBt(keepAng));
    b.rb->setDamping(body.LinearDamping(), body.AngularDamping());
    // A factor of 0 cancels movement along, or turning about, that world axis.
    uint32_t locks = body.Locks();
    b.rb->setLinearFactor(btVector3(locks & kLockMoveX ? 0 : 1, locks & kLockMoveY ? 0 : 1, locks & kLockMoveZ ? 0 : 1));
    b.rb->setAngularFactor(btVector3(locks & kLockTurnX ? 0 : 1, locks & kLockTurnY ? 0 : 1, locks & kLockTurnZ ? 0 : 1));
    // Bullet keeps one friction and one bounce per object, so the first solid speaks for the whole
    // body.
    if (!b.solids.empty()) {
        b.rb->setFriction(b.solids[0]->collider->Friction());
        b.rb->setRestitution(b.solids[0]->collider->Restitution());
    }
    // Set before the body is added, because adding hands the world's gravity to dynamic bodies
    // without this flag.
    if (body.UsesGravity()) b.rb->setFlags(b.rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    AddBodyToWorld(b);
    // addRigidBody set the world's gravity on dynamic bodies that use it.
    if (!body.UsesGravity() || b.kinematic) b.rb->setGravity(btVector3(0, 0, 0));
    b.lastPos = pos;
    b.lastRot = rot;
    b.dirty = false;
    for (auto& [id, j] : joints)
        if (j->a == &b || j->b == &b) j->rebuild = true;
}

// Null also for a body registered in another world, so callers do not mix the two.
BodyProxy* PhysicsWorld::Impl::ProxyOf(RigidBody& b) const {
    BodyProxy* p = PhysicsAccess::Proxy(b);
    return p && PhysicsAccess::World(b) && &PhysicsAccess::World(b)->Internals() == this ? p : nullptr;
}

// Queues the colliders below root to be placed again. The pending flag keeps one from being queued
// twice.
void PhysicsWorld::Impl::MarkSubtreeColliders(SceneObject& root) {
    for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
        ColliderProxy* p = PhysicsAccess::Proxy(*c);
        if (!p || p->world != this || p->pending) continue;
        p->pending = true;
        pendingColliders.push_back(p);
    }
    dirty = true;
}

// The constraints have to leave before the body does. They are only marked here, and the next
// Flush makes them again from the frames stored in the joint's proxy.
void PhysicsWorld::Impl::DropJointsOf(BodyProxy& b) {
    for (auto& [id, j] : joints) {
        if (j->a != &b && j->b != &b) continue;
        if (j->constraint) world->removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->a = j->b = nullptr;
        j->rebuild = true;
        dirty = true;
    }
}

// Builds the constraint if both ends are ready. If not, the joint is left without one, and any
// later Flush with work to do tries again because constraint is null.
void PhysicsWorld::Impl::RebuildJoint(JointProxy& j) {
    j.rebuild = false;
    if (j.constraint) world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
    SixAxisJoint& joint = *j.joint;
    if (joint.IsBroken()) return;
    RigidBody* own = joint.Object()->GetComponent<RigidBody>();
    BodyProxy* a = own ? ProxyOf(*own) : nullptr;
    if (!a || !a->inWorld) return;
    BodyProxy* b = nullptr;
    if (RigidBody* other = joint.ConnectedBody()) {
        b = ProxyOf(*other);
        // The connected body may still be waiting for its own placement. A joint from a body to
        // itself is not built.
        if (!b || !b->inWorld || b == a) return;
    } else if (PhysicsAccess::ConnectedWanted(joint)) {
        return;  // its body was destroyed: not the world in its place
    }
    // The frames are captured once, in the space of the objects, and reused by later rebuilds so
    // that the joint does not settle at a new relative pose. With the body at (0, 5, 0), anchor
    // (0, 1, 0) and the other body at (0, 10, 0), the anchor is at (0, 6, 0) in the world and
    // frame B at (0, -4, 0).
    if (j.recapture) {
        j.recapture = false;
        btTransform aPose = BodyObjectPose(*a);
        j.frameA_obj = Translate(joint.Anchor());
        btTransform world = aPose * j.frameA_obj;
        j.frameB_obj = b ? BodyObjectPose(*b).inverse() * world : world;
    }
    // Bullet wants the frames relative to the centre of mass. Applying that shift at each build
    // keeps the stored frames valid when the centre changes.
    btTransform frameInA = Translate(-a->com) * j.frameA_obj;
    btTransform frameInB = b ? Translate(-b->com) * j.frameB_obj : j.frameB_obj;
    // Bullet's shared fixed body takes the place of a missing second body; frame B is then in
    // world space.
    btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();

    // The middle Euler axis is the one that cannot turn far: pick the most held axis for it.
    auto rank = [&](int axis) {
        AxisMotion m = joint.AngularMotion(static_cast<JointAxis>(axis));
        return m == AxisMotion::Locked ? 0 : m == AxisMotion::Limited ? 1 : 2;
    };
    // The lowest rank wins and a tie keeps the earlier axis. X free, Y limited and Z locked rank
    // 2, 1 and 0, so Z becomes the middle axis and the order is RO_XZY.
    int middle = 0;
    for (int i = 1; i < 3; ++i)
        if (rank(i) < rank(middle)) middle = i;
    RotateOrder order = middle == 0 ? RO_YXZ : middle == 1 ? RO_XYZ : RO_XZY;

    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, rbB, frameInA, frameInB, order);
    for (int i = 0; i < 3; ++i) {
        AxisMotion lm = joint.LinearMotion(static_cast<JointAxis>(i));
        float lim = std::max(joint.LinearLimit(), 0.0f);
        // For Bullet equal limits lock an axis, and a lower limit above the upper one, as in (1,
        // -1), frees it.
        if (lm == AxisMotion::Locked) j.constraint->setLimit(i, 0, 0);
        else if (lm == AxisMotion::Limited) j.constraint->setLimit(i, -lim, lim);
        else j.constraint->setLimit(i, 1, -1);
        AxisMotion am = joint.AngularMotion(static_cast<JointAxis>(i));
        float alim = std::clamp(joint.AngularLimit(static_cast<JointAxis>(i)), 0.0f, 179.0f) * kDegToRad;
        // The angles become ambiguous when the middle axis turns by 90 degrees, so it stops at 85
        // at the latest: a limit of 120 becomes 85. For the same reason it gets limits below even
        // when it is set free.
        if (middle == i) alim = std::min(alim, 85.0f * kDegToRad);
        if (am == AxisMotion::Locked) j.constraint->setLimit(3 + i, 0, 0);
        else if (am == AxisMotion::Limited || middle == i) j.constraint->setLimit(3 + i, -alim, alim);
        else j.constraint->setLimit(3 + i, 1, -1);
    }
    for (int i = 0; i < 6; ++i) {
        // The first value is the share of a limit's error corrected per step; the second, at 0,
        // adds no softness to the limit.
        j.constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, i);
        j.constraint->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, i);
    }
    // Cleared so that forces from an earlier constraint cannot break the new one. Bullet keeps a
    // pointer to this field, which works because the proxy stays at one address while it is
    // registered.
    j.feedback = btJointFeedback();
    j.constraint->setJointFeedback(&j.feedback);
    j.constraint->enableFeedback(true);
    // The second argument switches collisions between the linked bodies off, hence the negation.
    world->addConstraint(j.constraint.get(), !joint.CollisionBetweenBodies());
    // Sleeping bodies would not respond to the new constraint until something else woke them.
    a->rb->activate(true);
    if (b) b->rb->activate(true);
    // Set only once the constraint exists; DropJointsOf uses them to find a body's joints.
    j.a = a;
    j.b = b;
}

// Carries out everything that was only marked. It returns at once when nothing is marked, so
// queries can afford to call it each time.
void PhysicsWorld::Impl::Flush() {
    if (!dirty) return;
    dirty = false;
    // The list is moved out before the loop, so an entry queued meanwhile goes to a fresh list and
    // does not disturb the iteration.
    auto pending = std::move(pendingColliders);
    pendingColliders.clear();
    // A collider can be in the list twice, for instance when its body was unregistered after it
    // was already queued. Resolve clears pending, so the second entry is skipped.
    for (ColliderProxy* c : pending)
        if (c->pending) Resolve(*c);
    // After the colliders, whose placement fills the bodies' lists and takes changed bodies out of
    // the world.
    for (auto& [id, b] : bodies)
        if (b->dirty || !b->inWorld) RebuildBody(*b);
    // Last, since a constraint needs both of its bodies in the world.
    for (auto& [id, j] : joints)
        if (j->rebuild || !j->constraint) RebuildJoint(*j);
}

namespace {
// A pose carried on along a linear and angular velocity for dt seconds.
void Advance(Vec3& pos, Quat& rot, const Vec3& velocity, const Vec3& angular, float dt) {
    pos += velocity * dt;
    float rate = glm::length(angular);
    // The turn is multiplied from the left, so the angular velocity is in world axes: 2 rad/s for
    // 0.02 s turns by 0.04 rad. Without spin there is no axis to divide out.
    if (rate > 1e-9f) rot = glm::normalize(glm::angleAxis(rate * dt, angular / rate) * rot);
}
}  // namespace

// Carries scene poses into Bullet before the step. Kinematic bodies pass theirs each time, while a
// dynamic body does so only if its transform differs from the pose last written, which means that
// game code moved it.
void PhysicsWorld::Impl::SyncIn(float dt) {
    for (auto& [id, b] : bodies) {
        if (!b->inWorld) continue;
        Transform& t = b->body->GetTransform();
        Vec3 pos = t.Position();
        Quat rot = t.Rotation();
        if (b->kinematic && b->body->IsDriven() && dt > 0) {
            // Driven by velocity: on from wherever the object stands now.
            Advance(pos, rot, PhysicsAccess::DriveVelocity(*b->body), PhysicsAccess::DriveAngular(*b->body), dt);
            t.SetPositionAndRotation(pos, rot);
            // Read back, because setting a world pose through parents can round it. The stored
            // pose has to equal what Position() returns later.
            pos = t.Position();
            rot = t.Rotation();
        }
        if (b->kinematic) {
            // Handed over through the motion state and not set directly, so that Bullet works out
            // a velocity and pushes what the body runs into.
            b->motion->pose = ToBt(pos, rot) * Translate(b->com);
            b->lastPos = pos;
            b->lastRot = rot;
        } else if (PoseDiffers(pos, rot, b->lastPos, b->lastRot)) {
            // A teleport: all poses jump together and the velocity is kept. The body is woken, as
            // there may be nothing under it at the new place.
            btTransform pose = ToBt(pos, rot) * Translate(b->com);
            b->rb->setWorldTransform(pose);
            b->rb->setCenterOfMassTransform(pose);
            b->rb->setInterpolationWorldTransform(pose);
            b->rb->activate(true);
            world->updateSingleAabb(b->rb.get());
            b->lastPos = pos;
            b->lastRot = rot;
        }
        // Triggers are not in the compound, so Bullet does not move them with the body.
        for (ColliderProxy* trig : b->triggers) {
            if (!trig->object) continue;
            trig->object->setWorldTransform(ToBt(pos, rot) * trig->local);
            world->updateSingleAabb(trig->object.get());
        }
    }
    for (size_t i = 0; i < statics.size(); ++i) {
        ColliderProxy* c = statics[i];
        // Comparing local values up the chain is the quick test for the many statics that stay
        // put; world poses are worked out only after it reports a change.
        if (!ChainMoved(*c)) continue;
        TakeChain(*c);
        Transform& t = c->collider->GetTransform();
        Vec3 pos = t.Position();
        Quat rot = t.Rotation();
        if (!PoseDiffers(pos, rot, c->lastPos, c->lastRot)) continue;
        c->lastPos = pos;
        c->lastRot = rot;
        Vec3 scale = glm::abs(t.LossyScale());
        if (glm::any(glm::greaterThan(glm::abs(scale - c->lastScale), Vec3(1e-5f))) ||
            (!c->mover && FindOwnerBody(*c->collider))) {
            // Rescaled, or moved under a body: placed afresh at the next flush.
            c->pending = true;
            pendingColliders.push_back(c);
            dirty = true;
            continue;
        }
        // Bullet does not refresh the box of an inactive object, so without the update the
        // broadphase would look for it at the old place.
        c->object->setWorldTransform(ToBt(pos, rot) * Translate(c->localCenter));
        world->updateSingleAabb(c->object.get());
    }
    // Places what the loop above has just queued, so the coming step already includes it.
    Flush();
}

// Carries results back to the scene. Sleeping bodies are left out because their transforms already
// match.
void PhysicsWorld::Impl::SyncOut() {
    for (auto& [id, b] : bodies) {
        if (!b->inWorld || b->kinematic || !b->rb->isActive()) continue;
        // Undoes the centre of mass shift. With com (0, 1, 0) and an unrotated Bullet body at (0,
        // 5, 0), the object stands at (0, 4, 0).
        btTransform pose = b->rb->getWorldTransform() * Translate(-b->com);
        Transform& t = b->body->GetTransform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Read from the transform and not from the pose, so rounding on the way is not mistaken
        // for a teleport in the next SyncIn.
        b->lastPos = t.Position();
        b->lastRot = t.Rotation();
    }
}

// ---- the service ----

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Does not create anything: null means there is no runtime, or it has no physics world so far.
PhysicsWorld* PhysicsWorld::Find() {
    Runtime* r = Runtime::TryCurrent();
    return r ? r->Get<PhysicsWorld>() : nullptr;
}

// Creates the runtime's world on first use; the runtime owns it.
PhysicsWorld& PhysicsWorld::Require(Runtime& runtime) {
    if (PhysicsWorld* w = runtime.Get<PhysicsWorld>()) return *w;
    return runtime.Provide<PhysicsWorld>(std::make_unique<PhysicsWorld>());
}

// Without a runtime it logs an error on each call and returns one shared fallback, so callers
// still get a usable reference.
PhysicsWorld& PhysicsWorld::Require() {
    if (Runtime* r = Runtime::TryCurrent()) return Require(*r);
    static PhysicsWorld detached;
    Log::Error("Physics used without a runtime; a detached world serves it.");
    return detached;
}

Vec3 PhysicsWorld::Gravity() const { return _impl->gravity; }

// Updates each dynamic body that uses gravity and wakes it, since a sleeping one would hang still
// under the new pull. Bodies not built yet get the value when they are added.
void PhysicsWorld::SetGravity(const Vec3& gravity) {
    _impl->gravity = gravity;
    _impl->world->setGravity(ToBt(gravity));
    for (auto& [id, b] : _impl->bodies)
        if (b->rb && !b->kinematic && b->body->UsesGravity()) {
            b->rb->setGravity(ToBt(gravity));
            b->rb->activate(true);
        }
}

// A layer outside 0..31 collides with nothing, which also keeps the shift and the row lookup in
// range.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return _impl->LayersCollide(a, b);
}

// Both rows are written so that the matrix stays symmetric and lookups may use either order.
// Turning off 3 against 5 clears bit 5 of row 3 and bit 3 of row 5.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [&](int x, int y) {
        if (collide) _impl->layerMatrix[x] |= 1u << y;
        else _impl->layerMatrix[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return 0;
    return _impl->layerMatrix[layer];
}

// Has an effect only while both colliders are registered in this world. Each registration hands
// out a new id, so the setting must be made again after a collider was unregistered.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    ColliderProxy* pa = PhysicsAccess::Proxy(a);
    ColliderProxy* pb = PhysicsAccess::Proxy(b);
    if (!pa || !pb || pa->world != _impl.get() || pb->world != _impl.get()) return;
    PairKey key{std::min(pa->id, pb->id), std::max(pa->id, pb->id)};
    if (ignore) _impl->ignored.insert(key);
    else _impl->ignored.erase(key);
    // Cached pairs re-check the filter every step; compound children too.
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const {
    ColliderProxy* pa = PhysicsAccess::Proxy(const_cast<Collider&>(a));
    ColliderProxy* pb = PhysicsAccess::Proxy(const_cast<Collider&>(b));
    return pa && pb && _impl->IsIgnored(pa->id, pb->id);
}

int PhysicsWorld::SolverIterations() const { return _impl->world->getSolverInfo().m_numIterations; }
void PhysicsWorld::SetSolverIterations(int iterations) {
    // At least one pass is needed for contacts and joints to be solved at all.
    _impl->world->getSolverInfo().m_numIterations = std::clamp(iterations, 1, 200);
}

// Shows bodies where they will be a fraction of a step later, for frames that fall between steps:
// alpha 0.5 with steps of 0.02 s draws 0.01 s ahead. Only transforms change, not the Bullet
// bodies, and BeginFrame must undo it before the next step.
void PhysicsWorld::AfterPhysics(float alpha) {
    float ahead = alpha * FrameTime::FixedDelta();
    if (ahead <= 0) return;
    for (auto& [id, b] : _impl->bodies) {
        if (!b->inWorld) continue;
        Transform& t = b->body->GetTransform();
        // Moved by game code since the step: a teleport for the next step to take.
        if (PoseDiffers(t.Position(), t.Rotation(), b->lastPos, b->lastRot)) continue;
        if (b->kinematic) {
            if (!b->body->IsDriven()) continue;
            Vec3 pos = b->lastPos;
            Quat rot = b->lastRot;
            Advance(pos, rot, PhysicsAccess::DriveVelocity(*b->body), PhysicsAccess::DriveAngular(*b->body), ahead);
            t.SetPositionAndRotation(pos, rot);
            // A kinematic body keeps its stepped pose in lastPos, because BeginFrame has no other
            // source for it, and the drawn pose is stored apart. A dynamic body stores the drawn
            // pose in lastPos, since its stepped one can be read from Bullet.
            b->drawnPos = t.Position();
            b->drawnRot = t.Rotation();
            b->drawnAhead = true;
            continue;
        }
        if (!b->rb->isActive()) continue;
        btTransform drawn;
        // Gives a centre of mass pose in a separate variable, so the simulation itself is not
        // advanced.
        btTransformUtil::integrateTransform(b->rb->getWorldTransform(), b->rb->getLinearVelocity(),
                                            b->rb->getAngularVelocity(), ahead, drawn);
        drawn = drawn * Translate(-b->com);
        t.SetPositionAndRotation(FromBt(drawn.getOrigin()), FromBt(drawn.getRotation()));
        b->lastPos = t.Position();
        b->lastRot = t.Rotation();
        b->drawnAhead = true;
    }
}

// Takes back what AfterPhysics drew. Otherwise a driven body would start its next step from the
// drawn pose and gain the extra distance each frame.
void PhysicsWorld::BeginFrame() {
    for (auto& [id, b] : _impl->bodies) {
        if (!b->drawnAhead) continue;
        b->drawnAhead = false;
        Transform& t = b->body->GetTransform();
        if (b->kinematic) {
            // Back to the stepped pose unless game code has placed it since.
            if (b->inWorld && !PoseDiffers(t.Position(), t.Rotation(), b->drawnPos, b->drawnRot))
                t.SetPositionAndRotation(b->lastPos, b->lastRot);
            continue;
        }
        // A body that left the world, or that game code moved since it was drawn, keeps its
        // transform; SyncIn then takes the move as a teleport.
        if (!b->inWorld || PoseDiffers(t.Position(), t.Rotation(), b->lastPos, b->lastRot)) continue;
        btTransform pose = b->rb->getWorldTransform() * Translate(-b->com);
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->lastPos = t.Position();
        b->lastRot = t.Rotation();
    }
}

// Called once the scene's objects have been moved by offset. Bodies that were carried along get
// their stored poses shifted too, so that SyncIn does not take the shift of a dynamic body for a
// teleport. With offset (-1000, 0, 0), a body last at x = 1003 and now at 3 was carried; one found
// elsewhere is left for SyncIn.
void PhysicsWorld::WorldShifted(const Vec3& offset) {
    // Objects under moved roots may pick up a little rounding on the way.
    constexpr float kTolerance = 1e-3f;
    auto movedBy = [&](const Transform& t, const Vec3& was) {
        return glm::all(glm::lessThanEqual(glm::abs(t.Position() - (was + offset)), Vec3(kTolerance)));
    };
    const btVector3 by = ToBt(offset);
    for (auto& [id, b] : _impl->bodies) {
        if (!b->inWorld) continue;
        Transform& t = b->body->GetTransform();
        if (b->kinematic) {
            // After AfterPhysics a kinematic transform shows the drawn pose, so that is what has
            // to be compared.
            if (!movedBy(t, b->drawnAhead ? b->drawnPos : b->lastPos)) continue;
            b->lastPos = b->drawnAhead ? b->lastPos + offset : t.Position();
            if (b->drawnAhead) b->drawnPos = t.Position();
            b->motion->pose.setOrigin(b->motion->pose.getOrigin() + by);
            continue;
        }
        if (!movedBy(t, b->lastPos)) continue;
        btTransform pose = b->rb->getWorldTransform();
        // The interpolation pose moves by the same amount, or Bullet would see a leap between the
        // two.
        btTransform drawnFrom = b->rb->getInterpolationWorldTransform();
        pose.setOrigin(pose.getOrigin() + by);
        drawnFrom.setOrigin(drawnFrom.getOrigin() + by);
        b->rb->setWorldTransform(pose);
        b->rb->setInterpolationWorldTransform(drawnFrom);
        _impl->world->updateSingleAabb(b->rb.get());
        b->lastPos = t.Position();
    }
}

size_t PhysicsWorld::BodyCount() const { return _impl->bodies.size(); }
size_t PhysicsWorld::ColliderCount() const { return _impl->colliders.size(); }

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    Impl& w = *_impl;
    // Comes before SyncIn, which passes over bodies that are not in the world yet.
    w.Flush();
    w.SyncIn(fixedDelta);
    for (auto& [id, b] : w.bodies) {
        if (!b->inWorld) continue;
        // Velocities before the solver acts: contacts report the speed of the impact.
        b->preVelocity = FromBt(b->rb->getLinearVelocity());
        b->preAngular = FromBt(b->rb->getAngularVelocity());
    }
    // With 0 substeps Bullet makes exactly one step of the given length and keeps no clock of its
    // own. A delta of 0 skips the simulation, but events are still collected.
    if (fixedDelta > 0) w.world->stepSimulation(fixedDelta, 0, fixedDelta);
    w.SyncOut();
    for (auto& [id, j] : w.joints) {
        if (!j->constraint) continue;
        SixAxisJoint* joint = j->joint;
        // The feedback holds the force and torque the constraint applied in the step just made.
        // Exceeding either limit is enough to break the joint.
        float f = glm::length(FromBt(j->feedback.m_appliedForceBodyA));
        float t = glm::length(FromBt(j->feedback.m_appliedTorqueBodyA));
        if (f > joint->BreakForce() || t > joint->BreakTorque()) {
            w.world->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            // RebuildJoint refuses a broken joint, so a later Flush does not bring the constraint
            // back.
            PhysicsAccess::SetBroken(*joint);
            Log::Info("Joint on '" + joint->Object()->Name() + "' broke.");
        }
    }
    // Last, because the hooks are game code: they should see the new poses, and they may register
    // or unregister components, which the loops above could not stand.
    w.CollectEvents();
}

// ---- registration ----

void PhysicsWorld::Register(Collider& c) {
    // A collider that already has a proxy is left alone, so registering twice is harmless.
    if (PhysicsAccess::Proxy(c)) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->id = _impl->nextId++;
    proxy->collider = &c;
    proxy->world = _impl.get();
    proxy->pending = true;
    PhysicsAccess::Proxy(c) = proxy.get();
    PhysicsAccess::World(c) = this;
    // No shape or collision object exists yet; the next Flush makes them.
    _impl->pendingColliders.push_back(proxy.get());
    uint64_t id = proxy->id;
    _impl->colliders[id] = std::move(proxy);
    _impl->dirty = true;
}

// Removes every trace of the collider, then tells the trigger survivors. With destroyed false, and
// while scenes unload, their ends are queued for the next step instead.
void PhysicsWorld::Unregister(Collider& c, bool destroyed) {
    ColliderProxy* proxy = PhysicsAccess::Proxy(c);
    if (!proxy || proxy->world != _impl.get()) return;
    auto it = _impl->colliders.find(proxy->id);
    if (it == _impl->colliders.end()) return;
    ColliderProxy& p = *it->second;
    // Once the collider is freed its pairs' ends could not name it, so they are told now; not
    // while a whole scene goes, where nobody is left to care.
    Runtime* runtime = Runtime::TryCurrent();
    const bool tellNow = destroyed && !(runtime && runtime->Scenes().Unloading());
    std::vector<Ref<Collider>> survivors;
    // Before Detach, since it looks at the collision object to decide whether contact pairs are
    // filed under this collider.
    _impl->ForgetPairsOf(p, tellNow ? &survivors : nullptr);
    _impl->Detach(p);
    // All its entries go, as the queue holds plain pointers to the proxy that is about to be
    // freed.
    std::erase(_impl->pendingColliders, &p);
    // Ignore entries die with the collider.
    for (auto i = _impl->ignored.begin(); i != _impl->ignored.end();)
        i = (i->a == p.id || i->b == p.id) ? _impl->ignored.erase(i) : std::next(i);
    PhysicsAccess::Proxy(c) = nullptr;
    PhysicsAccess::World(c) = nullptr;
    // The proxy is freed before any hook runs, so a hook that registers or unregisters colliders
    // meets a consistent world.
    _impl->colliders.erase(it);
    for (Ref<Collider>& survivor : survivors) {
        Collider* s = survivor.Get();
        // A survivor may have been unregistered by an earlier hook, or may belong to an object
        // that is being destroyed itself; neither is told.
        if (s && PhysicsAccess::Proxy(*s) && !(s->Object() && s->Object()->IsDestroyed())) NotifyTrigger(*s, c, 2);
    }
}

// Several changes before the next Flush cost one rebuild, because a pending collider is not queued
// again.
void PhysicsWorld::ColliderChanged(Collider& c) {
    ColliderProxy* p = PhysicsAccess::Proxy(c);
    if (!p || p->pending) return;
    p->pending = true;
    _impl->pendingColliders.push_back(p);
    _impl->dirty = true;
}

void PhysicsWorld::Register(RigidBody& b) {
    if (PhysicsAccess::Proxy(b)) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->id = _impl->nextId++;
    proxy->body = &b;
    // Velocities set while the body was not registered; RebuildBody applies them when it first
    // makes the Bullet body.
    proxy->pendingVelocity = PhysicsAccess::PendingVelocity(b);
    proxy->pendingAngular = PhysicsAccess::PendingAngular(b);
    PhysicsAccess::Proxy(b) = proxy.get();
    PhysicsAccess::World(b) = this;
    uint64_t id = proxy->id;
    _impl->bodies[id] = std::move(proxy);
    // Colliders below this object may have been static or part of a body further up. This one may
    // be nearer now, so they look for their owner again.
    _impl->MarkSubtreeColliders(*b.Object());
    // Any joint may have been waiting for this body. Trying all of them is simpler than finding
    // which.
    for (auto& [jid, j] : _impl->joints) j->rebuild = true;
}

void PhysicsWorld::Unregister(RigidBody& b) {
    BodyProxy* proxy = _impl->ProxyOf(b);
    if (!proxy) return;
    auto it = _impl->bodies.find(proxy->id);
    if (it == _impl->bodies.end()) return;
    BodyProxy& p = *it->second;
    // Handed back to the component, so that registering it again resumes the movement.
    if (p.rb) {
        PhysicsAccess::PendingVelocity(b) = FromBt(p.rb->getLinearVelocity());
        PhysicsAccess::PendingAngular(b) = FromBt(p.rb->getAngularVelocity());
    }
    _impl->RemoveBodyFromWorld(p);
    // Uses the body's id, under which the contacts of its solids are filed.
    _impl->ForgetContactPairsOfObject(p.id);
    // The solids look for an owner again at the next Flush and may join a body further up or
    // become static. Their link is cleared here, because Detach would otherwise reach into the
    // freed proxy.
    for (ColliderProxy* c : std::vector<ColliderProxy*>(p.solids)) {
        c->body = nullptr;
        c->pending = true;
        _impl->pendingColliders.push_back(c);
    }
    for (ColliderProxy* c : std::vector<ColliderProxy*>(p.triggers)) {
        // A trigger has its own object in the world, which must go now; its solids were only part
        // of the body's compound.
        if (c->object && c->inWorld) _impl->world->removeCollisionObject(c->object.get());
        c->inWorld = false;
        c->object.reset();
        c->body = nullptr;
        c->pending = true;
        _impl->pendingColliders.push_back(c);
    }
    p.solids.clear();
    p.triggers.clear();
    PhysicsAccess::Proxy(b) = nullptr;
    PhysicsAccess::World(b) = nullptr;
    _impl->bodies.erase(it);
    _impl->dirty = true;
}

// The body leaves the world at once and comes back with its velocities at the next Flush. Until
// then the loops that test inWorld pass over it.
void PhysicsWorld::BodyChanged(RigidBody& b) {
    BodyProxy* p = PhysicsAccess::Proxy(b);
    if (!p) return;
    p->dirty = true;
    _impl->RemoveBodyFromWorld(*p);
    _impl->dirty = true;
}

// Only files the joint. The next Flush finds it without a constraint and tries to build one.
void PhysicsWorld::Register(SixAxisJoint& j) {
    if (PhysicsAccess::Proxy(j)) return;
    auto proxy = std::make_unique<JointProxy>();
    proxy->joint = &j;
    proxy->id = _impl->nextId++;
    PhysicsAccess::Proxy(j) = proxy.get();
    PhysicsAccess::World(j) = this;
    uint64_t id = proxy->id;
    _impl->joints[id] = std::move(proxy);
    _impl->dirty = true;
}

void PhysicsWorld::Unregister(SixAxisJoint& j) {
    JointProxy* proxy = PhysicsAccess::Proxy(j);
    if (!proxy) return;
    auto it = _impl->joints.find(proxy->id);
    // Ids are counted per world, so a joint of another world could carry the same number;
    // comparing the proxies rules that out.
    if (it == _impl->joints.end() || it->second.get() != proxy) return;
    if (it->second->constraint) _impl->world->removeConstraint(it->second->constraint.get());
    PhysicsAccess::Proxy(j) = nullptr;
    PhysicsAccess::World(j) = nullptr;
    _impl->joints.erase(it);
}

void PhysicsWorld::JointChanged(SixAxisJoint& j) {
    JointProxy* p = PhysicsAccess::Proxy(j);
    if (!p) return;
    // The change makes the joint take its frames again from where the bodies stand at the next
    // build, instead of reusing the stored ones.
    p->recapture = true;
    p->rebuild = true;
    _impl->dirty = true;
}

}  // namespace platform
