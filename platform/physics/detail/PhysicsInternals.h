#pragma once
// The Bullet side of the physics world: proxies that tie our components to Bullet objects.
// Internal to platform/physics and platform/vehicle; game code never includes this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cstdint>
#include <memory>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "platform/physics/detail/BulletMath.h"

namespace platform {

struct BodyProxy;

// What a Bullet collision object stands for (its user index).
enum ProxyTag : int { kTagNone = 0, kTagCollider = 1, kTagBody = 2 };

// One level of a static collider's transform chain as it was when last placed.
struct ChainLink {
    const Transform* transform;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

struct ColliderProxy {
    uint64_t id = 0;
    Collider* collider = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    bool trigger = false;
    bool mover = false;                 // a character mover: moving, but not a body
    BodyProxy* body = nullptr;          // owner body, or none (static or mover)
    int child = -1;                     // index in the body's compound (solid colliders)
    btTransform local;                  // pose relative to the body object (body colliders)
    Vec3 localCenter{0};                // shape centre in the body object's space
    float volume = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  // statics, movers and triggers
    bool inWorld = false;
    bool pending = true;                // placement to be (re)resolved
    Vec3 lastPos{0};
    Quat lastRot{1, 0, 0, 0};
    Vec3 lastScale{1};
    // Statics: the transform chain compared each step instead of world poses (deeper chains
    // than this are always recomputed).
    static constexpr int kChainDepth = 6;
    ChainLink chain[kChainDepth];
    int chainLength = -1;
    int staticIndex = -1;               // place in Impl::statics
};

struct KinematicMotion : btMotionState {
    btTransform pose = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform&) override {}
};

struct BodyProxy {
    uint64_t id = 0;
    RigidBody* body = nullptr;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<KinematicMotion> motion;
    std::vector<ColliderProxy*> solids;     // compound children in order
    std::vector<ColliderProxy*> triggers;   // trigger colliders riding on the body
    Vec3 com{0};                            // centre of mass, object space
    bool dirty = true;
    bool inWorld = false;
    bool kinematic = false;
    Vec3 lastPos{0};
    Quat lastRot{1, 0, 0, 0};
    Vec3 pendingVelocity{0}, pendingAngular{0};  // asked for before the body was built
    Vec3 preVelocity{0}, preAngular{0};          // at the start of the last step
    bool drawnAhead = false;                     // the object stands where the body will be, not is
    Vec3 drawnPos{0};                            // a driven kinematic body's pose as drawn ahead
    Quat drawnRot{1, 0, 0, 0};
};

struct JointProxy {
    uint64_t id = 0;
    SixAxisJoint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
    btTransform frameA_obj;   // joint frame in this object's space
    btTransform frameB_obj;   // joint frame in the connected object's space (or world)
    bool recapture = true;    // take the current pose as rest pose
    bool rebuild = true;
};

// A touching pair as found in a step, kept to tell begin, stay and end apart.
struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    bool operator<(const PairKey& o) const { return a < o.a || (a == o.a && b < o.b); }
};

struct TriggerPair {
    Ref<Collider> first, second;
    ColliderProxy* firstProxy = nullptr;
    ColliderProxy* secondProxy = nullptr;
};

struct ContactPair {
    Ref<Collider> colliderA, colliderB;
    Ref<RigidBody> bodyA, bodyB;
    Contact forA, forB;
};

// Asks the world whether two objects may meet at all (layers, ignored pairs, statics).
class FilteredDispatcher : public btCollisionDispatcher {
public:
    FilteredDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl* impl)
        : btCollisionDispatcher(config), _impl(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    PhysicsWorld::Impl* _impl;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<FilteredDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> overlapFilter;

    Vec3 gravity{0, -9.81f, 0};
    uint32_t layerMatrix[kLayerCount];
    std::set<PairKey> ignored;
    uint64_t nextId = 1;

    // By id, so that every pass runs in the order things arrived.
    std::map<uint64_t, std::unique_ptr<ColliderProxy>> colliders;
    std::map<uint64_t, std::unique_ptr<BodyProxy>> bodies;
    std::map<uint64_t, std::unique_ptr<JointProxy>> joints;
    std::vector<ColliderProxy*> pendingColliders;
    std::vector<ColliderProxy*> statics;     // own-object colliders without a body (moved by hand)
    void AddStatic(ColliderProxy& c);
    void RemoveStatic(ColliderProxy& c);
    bool dirty = false;

    std::map<PairKey, TriggerPair> triggerPairs;
    std::map<PairKey, ContactPair> contactPairs;
    // Ends owed to survivors of pairs whose other side left the world.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> orphanTriggerEnds;  // (hearer, gone)
    std::vector<std::pair<Ref<Collider>, Contact>> orphanContactEnds;
    BodyProxy* ProxyOf(RigidBody& b) const;

    // Placement.
    void Flush();
    void Resolve(ColliderProxy& c);
    void Detach(ColliderProxy& c);
    void BuildShape(ColliderProxy& c);
    void RebuildBody(BodyProxy& b);
    void AddBodyToWorld(BodyProxy& b);
    void RemoveBodyFromWorld(BodyProxy& b);
    void MarkSubtreeColliders(SceneObject& root);
    BodyProxy* FindOwnerBody(Collider& c);
    btTransform BodyObjectPose(const BodyProxy& b) const;   // body's CoM frame from its object
    // Brings bodies and colliders to their objects; bodies driven by velocity move on by dt first.
    void SyncIn(float dt);
    void SyncOut();
    void RebuildJoint(JointProxy& j);
    void DropJointsOf(BodyProxy& b);

    // Filtering.
    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31)) & 1u; }
    bool IsIgnored(uint64_t a, uint64_t b) const;
    bool StructuralPass(const btCollisionObject* a, const btCollisionObject* b) const;
    bool FullPass(const btCollisionObject* a, const btCollisionObject* b) const;
    int ObjectLayer(const btCollisionObject* o) const;

    // Events.
    // Drops the collider's pairs; the survivors of its trigger pairs go to `tellNow` when given,
    // else they hear the end in the next step.
    void ForgetPairsOf(ColliderProxy& c, std::vector<Ref<Collider>>* tellNow = nullptr);
    void ForgetContactPairsOfObject(uint64_t objectId);
    void CollectEvents();
    ColliderProxy* ColliderOf(const btCollisionObject* o, int childIndex) const;
    uint64_t ObjectId(const btCollisionObject* o) const;
    BodyProxy* BodyOf(const btCollisionObject* o) const;
};

// Calls a hook on the live components of the collider's object and of its body's object.
void NotifyTrigger(Collider& self, Collider& other, int phase);
void NotifyContact(Collider& self, const Contact& contact, int phase);

}  // namespace platform
