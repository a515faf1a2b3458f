#pragma once
#include <memory>
#include <vector>

#include "platform/core/RuntimeSystem.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RayHit.h"

namespace platform {

class Collider;
class RigidBody;
class SixAxisJoint;
class CharacterMover;
class Runtime;

// The rigid-body world of a runtime, on Bullet. It is a service (runtime.Get<PhysicsWorld>()):
// each fixed step, after the components' OnPhysicsStep, it moves kinematic bodies and static
// colliders to their objects, steps the simulation, writes dynamic bodies back to their objects
// and calls the trigger and contact hooks.
//
// Which layers collide is a 32 × 32 matrix (all pairs by default). Static colliders never meet
// each other; kinematic bodies meet only dynamic bodies and triggers.
class PhysicsWorld : public RuntimeSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, or none.
    static PhysicsWorld* Find();
    // The current runtime's world, provided on first use.
    static PhysicsWorld& Require();
    static PhysicsWorld& Require(Runtime& runtime);

    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // The layers that collide with the given one.
    LayerMask CollisionMask(int layer) const;

    // The two colliders stop (or start again) colliding and triggering each other.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;

    // Nearest hit along the ray within maxDistance; direction need not be normalised.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RayHit& hit,
                 const QueryFilter& filter = {}) const;
    // Every hit along the ray, nearest first (one per collider).
    std::vector<RayHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   const QueryFilter& filter = {}) const;
    // A sphere swept along the ray: nearest hit; distance is how far the centre travelled.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                    RayHit& hit, const QueryFilter& filter = {}) const;

    // Solver iterations per step (more holds heavy joint chains stiffer).
    int SolverIterations() const;
    void SetSolverIterations(int iterations);

    // Statistics for diagnostics and benchmarks.
    size_t BodyCount() const;
    size_t ColliderCount() const;

    // RuntimeSystem
    int Priority() const override { return 100; }
    void PhysicsStep(float fixedDelta) override;
    // Frames and steps don't line up (a 30 fps frame holds one or two 0.02 s steps), so moving
    // bodies' objects are carried on along their velocity to the frame's time after the steps,
    // and put back on their stepped pose at the start of the next frame, before anything steps.
    void AfterPhysics(float alpha) override;
    void BeginFrame() override;
    // Bodies whose objects moved along with the world keep their simulated pose, speed and
    // contacts: the pose moves by the same offset, and a body drawn ahead of its step goes back
    // to its shifted stepped pose at the next frame as usual. Bodies whose objects stayed are
    // left to be placed afresh where their objects are.
    void WorldShifted(const Vec3& offset) override;
    // Steps the world alone (benchmarks, tools): no OnPhysicsStep hooks.
    void Simulate(float fixedDelta) { PhysicsStep(fixedDelta); }

    struct Impl;
    Impl& Internals() { return *_impl; }

private:
    friend class Collider;
    friend class RigidBody;
    friend class SixAxisJoint;
    friend class CharacterMover;

    void Register(Collider& c);
    // A collider that is being destroyed tells the colliders it was inside (or that were inside
    // it) at once, while both are whole; one that is only switched off tells them in the next step.
    void Unregister(Collider& c, bool destroyed = false);
    void ColliderChanged(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    void BodyChanged(RigidBody& b);
    void Register(SixAxisJoint& j);
    void Unregister(SixAxisJoint& j);
    void JointChanged(SixAxisJoint& j);

    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
