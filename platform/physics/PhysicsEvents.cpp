/*
 * Turns the contact manifolds Bullet leaves after a step into calls on components. CollectEvents
 * gathers the touching pairs into fresh maps, compares them with the maps kept from the last step
 * to find the phase, stores the new maps and only then calls the hooks. A collider or body that
 * leaves between steps has its pairs dropped by the Forget methods, which queue an end for the
 * surviving side or hand the survivor to the caller. Queued events hold Refs, because a hook may
 * destroy a collider that a later event names.
 */
#include <algorithm>
#include <map>

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/detail/PhysicsAccess.h"
#include "platform/physics/detail/PhysicsInternals.h"

// Trigger and contact events: which collider pairs touch after a step, told apart as begin,
// stay and end, and handed to the components of both sides.
namespace platform {

using physics::FromBt;
using physics::ToBt;

namespace {
// Closer than this counts as touching.
constexpr float kTouchDistance = 0.01f;
}  // namespace

// The live components of the collider's object and of its body's object, if that is another one.
template <class Call>
void ForEachListener(Collider& self, Call&& call) {
    // The second slot stays null when the body sits on the collider's own object, so no component
    // there hears the same event twice.
    SceneObject* objects[2] = {self.Object(), nullptr};
    if (RigidBody* body = self.AttachedBody(); body && body->Object() != self.Object()) objects[1] = body->Object();
    for (SceneObject* o : objects) {
        if (!o) continue;
        auto components = o->Components();  // a hook may add or remove components
        // Whether a component is live is asked just before its call, so one disabled by an earlier
        // hook of this loop is passed over.
        for (auto& c : components)
            if (c->IsActiveAndEnabled()) call(*c);
    }
}

// Phase 0 is begin, 1 is stay and every other value is end. CollectEvents turns its own marker -2
// into 2 before it calls.
void NotifyTrigger(Collider& self, Collider& other, int phase) {
    ForEachListener(self, [&](Component& c) {
        if (phase == 0) c.OnTriggerBegin(other);
        else if (phase == 1) c.OnTriggerStay(other);
        else c.OnTriggerEnd(other);
    });
}

void NotifyContact(Collider& self, const Contact& contact, int phase) {
    ForEachListener(self, [&](Component& c) {
        if (phase == 0) c.OnContactBegin(contact);
        else if (phase == 1) c.OnContactStay(contact);
        else c.OnContactEnd(contact);
    });
}

// Drops the pairs a leaving collider takes part in. With tellNow the trigger survivors go to the
// caller, who notifies them while the leaving collider still exists; without it their ends wait
// for the next CollectEvents. Contact ends are queued in both cases.
void PhysicsWorld::Impl::ForgetPairsOf(ColliderProxy& c, std::vector<Ref<Collider>>* tellNow) {
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (it->first.a == c.id || it->first.b == c.id) {
            TriggerPair& p = it->second;
            // The key is sorted by id but first is the trigger that was found, so the key cannot
            // tell the sides apart. Trigger 9 meeting collider 4 has key {4, 9} with first being
            // 9.
            bool firstGoes = p.firstProxy == &c;
            if (tellNow) tellNow->push_back(firstGoes ? p.second : p.first);
            else orphanTriggerEnds.emplace_back(firstGoes ? p.second : p.first, firstGoes ? p.first : p.second);
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    // Contact pairs are keyed by object. Only a collider with a collision object of its own
    // appears there under its own id; a solid of a body is filed under the body's id. The test
    // needs c.object, so this must run before Detach resets it.
    if (c.object) ForgetContactPairsOfObject(c.id);
}

// Takes an id as ObjectId gives it: the body's for a body, the collider's for a collider with its
// own object.
void PhysicsWorld::Impl::ForgetContactPairsOfObject(uint64_t objectId) {
    for (auto it = contactPairs.begin(); it != contactPairs.end();) {
        if (it->first.a == objectId || it->first.b == objectId) {
            ContactPair& p = it->second;
            // The survivor is the side whose object is not the one leaving.
            bool aLeaves = it->first.a == objectId;
            // Copied, since the erase below destroys the pair. The pointers to the leaving side
            // are cleared because it may be freed before the event goes out; mass, point and
            // impulse stay as last measured.
            Contact survivor = aLeaves ? p.forB : p.forA;
            Ref<Collider> hearer = aLeaves ? p.colliderB : p.colliderA;
            survivor.otherCollider = nullptr;
            survivor.otherBody = nullptr;
            orphanContactEnds.emplace_back(hearer, survivor);
            it = contactPairs.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Velocity of one side at the contact point. A dynamic body uses its values from before the
// solver, as the solver has already taken the impact out of the current ones. Spin adds angular x
// offset: (0, 2, 0) with the point 1 along X from the centre gives (0, 0, -2). A side with neither
// body nor mover counts as standing still.
Vec3 PointVelocityOf(const BodyProxy* b, const ColliderProxy* c, const Vec3& point, const Vec3& preVel,
                     const Vec3& preAng, const Vec3& preCom) {
    if (b) {
        // Bullet wants the offset from the centre of mass in world axes here, not a point in the
        // body's space.
        if (b->kinematic) return FromBt(b->rb->getVelocityInLocalPoint(ToBt(point) - b->rb->getCenterOfMassPosition()));
        return preVel + glm::cross(preAng, point - preCom);
    }
    if (c && c->mover) return static_cast<CharacterMover*>(c->collider)->Velocity();
    return Vec3(0);
}

}  // namespace

// Runs after the Bullet step, while the manifolds still describe it. The members triggerPairs and
// contactPairs hold the previous step until they are replaced near the end.
void PhysicsWorld::Impl::CollectEvents() {
    std::map<PairKey, TriggerPair> newTriggers;
    std::map<PairKey, ContactPair> newContacts;

    // Adds a trigger pair once, after checking ignore list and layers per collider. The
    // dispatcher's filter saw only the body's id and layer, and a body's colliders can differ from
    // those.
    auto addTrigger = [&](ColliderProxy* x, ColliderProxy* y) {
        if (!x || !y || x == y) return;
        if (IsIgnored(x->id, y->id)) return;
        if (!LayersCollide(x->collider->Layer(), y->collider->Layer())) return;
        PairKey key{std::min(x->id, y->id), std::max(x->id, y->id)};
        if (newTriggers.count(key)) return;
        TriggerPair p;
        p.first = Ref<Collider>(x->collider);
        p.second = Ref<Collider>(y->collider);
        p.firstProxy = x;
        p.secondProxy = y;
        newTriggers.emplace(key, std::move(p));
    };

    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        int deepest = -1;
        // Starting at the touch distance makes one loop both filter and search. Distances 0.02,
        // 0.004 and -0.01 skip the first point, take the second and end on the third; if no point
        // is near enough, deepest stays -1.
        float depth = kTouchDistance;
        for (int k = 0; k < n; ++k) {
            float d = m->getContactPoint(k).getDistance();
            if (d <= depth) {
                depth = d;
                deepest = k;
            }
        }
        if (deepest < 0) continue;
        const btCollisionObject* A = m->getBody0();
        const btCollisionObject* B = m->getBody1();
        auto* ca = A->getUserIndex() == kTagCollider ? static_cast<ColliderProxy*>(A->getUserPointer()) : nullptr;
        auto* cb = B->getUserIndex() == kTagCollider ? static_cast<ColliderProxy*>(B->getUserPointer()) : nullptr;
        bool trigA = ca && ca->trigger, trigB = cb && cb->trigger;
        if (A->getUserIndex() == kTagNone || B->getUserIndex() == kTagNone) continue;
        if (trigA || trigB) {
            // Each collider of a body meets the trigger in a manifold of its own, and its points
            // name it by its place in the body's compound.
            ColliderProxy* trigger = trigA ? ca : cb;
            const btCollisionObject* other = trigA ? B : A;
            // Every near point is looked up, not just the deepest, since each names its collider
            // by its own child index. Repeats are dropped in addTrigger.
            for (int k = 0; k < n; ++k) {
                const btManifoldPoint& q = m->getContactPoint(k);
                if (q.getDistance() <= kTouchDistance) addTrigger(trigger, ColliderOf(other, trigA ? q.m_index1 : q.m_index0));
            }
            continue;
        }
        // Solid contact.
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        // The indices name the child within a compound. ColliderOf turns them into the collider,
        // or null when the child cannot be told.
        ColliderProxy* colA = ColliderOf(A, pt.m_index0);
        ColliderProxy* colB = ColliderOf(B, pt.m_index1);
        if (!colA || !colB) continue;
        if (IsIgnored(colA->id, colB->id)) continue;
        BodyProxy* ba = A->getUserIndex() == kTagBody ? static_cast<BodyProxy*>(A->getUserPointer()) : nullptr;
        BodyProxy* bb = B->getUserIndex() == kTagBody ? static_cast<BodyProxy*>(B->getUserPointer()) : nullptr;
        // Contacts are kept per object, so two bodies touching through several colliders form one
        // pair. Triggers are kept per collider.
        uint64_t ida = ObjectId(A), idb = ObjectId(B);
        ContactPair p;
        p.colliderA = Ref<Collider>(colA->collider);
        p.colliderB = Ref<Collider>(colB->collider);
        p.bodyA = Ref<RigidBody>(ba ? ba->body : nullptr);
        p.bodyB = Ref<RigidBody>(bb ? bb->body : nullptr);
        Vec3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        // Bullet's normal on B points from B towards A, which is already the direction Contact
        // promises to side A. Side B gets it negated.
        Vec3 normalOnB = FromBt(pt.m_normalWorldOnB);
        float impulse = 0;
        std::vector<Vec3> points;
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& q = m->getContactPoint(k);
            if (q.getDistance() > kTouchDistance) continue;
            impulse += q.getAppliedImpulse();
            points.push_back(FromBt(q.getPositionWorldOnB()));
        }
        auto preOf = [&](BodyProxy* b, Vec3& v, Vec3& w, Vec3& c) {
            v = b ? b->preVelocity : Vec3(0);
            w = b ? b->preAngular : Vec3(0);
            c = b ? FromBt(b->rb->getCenterOfMassPosition()) : Vec3(0);
        };
        Vec3 va, wa, pa, vb, wb, pb;
        preOf(ba, va, wa, pa);
        preOf(bb, vb, wb, pb);
        Vec3 velA = PointVelocityOf(ba, colA, point, va, wa, pa);
        Vec3 velB = PointVelocityOf(bb, colB, point, vb, wb, pb);
        p.forA.thisCollider = colA->collider;
        p.forA.otherCollider = colB->collider;
        p.forA.otherBody = bb ? bb->body : nullptr;
        p.forA.otherMass = bb ? bb->body->Mass() : 0.0f;
        p.forA.point = point;
        p.forA.normal = normalOnB;
        // With A falling at (0, -5, 0) onto a static B, side A reads (0, -5, 0) and side B reads
        // (0, 5, 0).
        p.forA.relativeVelocity = velA - velB;
        p.forA.impulse = impulse;
        p.forA.points = points;
        // Point, impulse and point list are the same for both sides; the lines below replace what
        // differs.
        p.forB = p.forA;
        p.forB.thisCollider = colB->collider;
        p.forB.otherCollider = colA->collider;
        p.forB.otherBody = ba ? ba->body : nullptr;
        p.forB.otherMass = ba ? ba->body->Mass() : 0.0f;
        p.forB.normal = -normalOnB;
        p.forB.relativeVelocity = velB - velA;
        PairKey key{std::min(ida, idb), std::max(ida, idb)};
        // Side A must be the one with the smaller object id, because ForgetContactPairsOfObject
        // works out the leaving side from the key. Ids 12 and 7 give key {7, 12} and a swap.
        if (ida > idb) {
            std::swap(p.forA, p.forB);
            std::swap(p.colliderA, p.colliderB);
            std::swap(p.bodyA, p.bodyB);
        }
        // The first manifold found for a pair of objects supplies the data of its event.
        if (!newContacts.count(key)) newContacts.emplace(key, std::move(p));
    }

    // Work out the phases against the last step, then tell everyone.
    struct TriggerEvent {
        Ref<Collider> a, b;
        // 0 begin, 1 stay, 2 end for both sides; -2 is an end that only a hears.
        int phase;
    };
    struct ContactEvent {
        Ref<Collider> hearer, other;
        Ref<RigidBody> otherBody;
        Contact contact;
        int phase;
    };
    std::vector<TriggerEvent> triggerEvents;
    std::vector<ContactEvent> contactEvents;
    // Ends left over from between the steps go first, ahead of the begins of this step.
    for (auto& [hearer, gone] : orphanTriggerEnds) triggerEvents.push_back({hearer, gone, -2});
    orphanTriggerEnds.clear();
    for (auto& [hearer, contact] : orphanContactEnds) contactEvents.push_back({hearer, nullptr, nullptr, contact, -2});
    orphanContactEnds.clear();
    for (auto& [key, p] : triggerPairs)
        if (!newTriggers.count(key)) triggerEvents.push_back({p.first, p.second, 2});
    for (auto& [key, p] : newTriggers) triggerEvents.push_back({p.first, p.second, triggerPairs.count(key) ? 1 : 0});
    for (auto& [key, p] : contactPairs)
        if (!newContacts.count(key)) {
            contactEvents.push_back({p.colliderA, p.colliderB, p.bodyB, p.forA, 2});
            contactEvents.push_back({p.colliderB, p.colliderA, p.bodyA, p.forB, 2});
        }
    for (auto& [key, p] : newContacts) {
        int phase = contactPairs.count(key) ? 1 : 0;
        contactEvents.push_back({p.colliderA, p.colliderB, p.bodyB, p.forA, phase});
        contactEvents.push_back({p.colliderB, p.colliderA, p.bodyA, p.forB, phase});
    }
    // The maps are replaced before any hook runs. A hook may unregister a collider, which edits
    // these maps and the orphan lists, so the loops below walk local vectors only.
    triggerPairs = std::move(newTriggers);
    contactPairs = std::move(newContacts);

    for (auto& e : triggerEvents) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        // The trigger hooks take the other collider by reference, so the event is dropped once
        // either side is destroyed. Contact hooks can still be told, with null for the missing
        // side.
        if (!a || !b) continue;
        if (e.phase == -2) {  // only the survivor hears it
            if (PhysicsAccess::Proxy(*a)) NotifyTrigger(*a, *b, 2);
            continue;
        }
        // A side that left the world during these calls hears no more.
        if (PhysicsAccess::Proxy(*a)) NotifyTrigger(*a, *b, e.phase);
        if (PhysicsAccess::Proxy(*b) && e.a.Get()) NotifyTrigger(*b, *a, e.phase);
    }
    for (auto& e : contactEvents) {
        Collider* self = e.hearer.Get();
        if (!self || !PhysicsAccess::Proxy(*self)) continue;
        Contact& c = e.contact;
        // Colliders and bodies that went away read as none.
        c.otherCollider = e.other.Get();
        c.otherBody = e.otherBody.Get();
        c.thisCollider = self;
        // The marker -2 of a queued end is turned into the ordinary end phase.
        NotifyContact(*self, c, e.phase < 0 ? 2 : e.phase);
    }
}

}  // namespace platform
