#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class PhysicsWorld;
struct BodyProxy;

enum class ForceMode {
    Force,           // N, over the step
    Impulse,         // N s, at once
    Acceleration,    // m/s², over the step, mass ignored
    VelocityChange,  // m/s, at once, mass ignored
};

// Axes a body may not move or turn along (world axes), as bits.
enum BodyLock : uint32_t {
    kLockNone = 0,
    kLockMoveX = 1u << 0,
    kLockMoveY = 1u << 1,
    kLockMoveZ = 1u << 2,
    kLockTurnX = 1u << 3,
    kLockTurnY = 1u << 4,
    kLockTurnZ = 1u << 5,
    kLockMove = kLockMoveX | kLockMoveY | kLockMoveZ,
    kLockTurn = kLockTurnX | kLockTurnY | kLockTurnZ,
};

// A simulated body. Its colliders are the colliders on its object and on children that have no
// body of their own. A dynamic body moves its object after each physics step; a kinematic body
// follows its object (move the object, the body follows and pushes dynamic ones). Setting the
// object's transform of a dynamic body teleports it; its velocity is kept.
//
// A kinematic body can also be driven by velocity: each physics step it moves its object along
// the linear and angular velocity it was given (from wherever game code put the object in that
// step), pushes dynamic bodies on the way, and is drawn between steps like a dynamic body.
// Becoming kinematic starts it at rest.
class RigidBody : public Component {
public:
    RigidBody() = default;
    explicit RigidBody(float mass) : _mass(mass) {}
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);

    // World linear velocity (m/s) and angular velocity (rad/s). A kinematic body reports what it
    // is driven by, or, when not driven, how its object moved in the last step.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& radiansPerSecond);
    // Velocity of a world point moving with the body.
    Vec3 PointVelocity(const Vec3& worldPoint) const;

    bool IsKinematic() const { return _kinematic; }
    // Kinematic and moving along a velocity of its own.
    bool IsDriven() const;
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool use);

    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return _angularDamping; }
    void SetAngularDamping(float damping);

    uint32_t Locks() const { return _locks; }
    void SetLocks(uint32_t locks);

    // Centre of mass in the object's local space. By default it is the volume-weighted centre of
    // the colliders; setting it fixes it until reset.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Brings the body to its object's current pose now (a teleport) instead of at the next step.
    void SyncFromObject();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    PhysicsWorld* _world = nullptr;
    BodyProxy* _proxy = nullptr;
    float _mass = 1.0f;
    bool _kinematic = false;
    bool _useGravity = true;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.05f;
    uint32_t _locks = kLockNone;
    bool _customCenter = false;
    Vec3 _center{0};
    // Velocities asked for before the body joined the world.
    Vec3 _pendingVelocity{0};
    Vec3 _pendingAngular{0};
    // What a kinematic body is driven by.
    Vec3 _driveVelocity{0};
    Vec3 _driveAngular{0};
};

}  // namespace platform
