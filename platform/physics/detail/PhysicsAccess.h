/*
 * Opens private fields of colliders, bodies and joints to the physics code, with overloads picking
 * the field by component type. Accessors returning a non-const reference let the caller replace
 * the link or pending value in place, while the const ones only read.
 */
#pragma once
// Reaches the physics components' private links to their proxies. Internal to platform/physics.
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"

namespace platform {

struct PhysicsAccess {
    // A reference to the pointer itself, so assigning to the result relinks the collider.
    static ColliderProxy*& Proxy(Collider& c) { return c._proxy; }
    static PhysicsWorld*& World(Collider& c) { return c._world; }
    static BodyProxy*& Proxy(RigidBody& b) { return b._proxy; }
    static PhysicsWorld*& World(RigidBody& b) { return b._world; }
    static JointProxy*& Proxy(SixAxisJoint& j) { return j._proxy; }
    static PhysicsWorld*& World(SixAxisJoint& j) { return j._world; }
    static bool CustomCenter(const RigidBody& b) { return b._customCenter; }
    static const Vec3& Center(const RigidBody& b) { return b._center; }
    static Vec3& PendingVelocity(RigidBody& b) { return b._pendingVelocity; }
    static Vec3& PendingAngular(RigidBody& b) { return b._pendingAngular; }
    static const Vec3& DriveVelocity(const RigidBody& b) { return b._driveVelocity; }
    static const Vec3& DriveAngular(const RigidBody& b) { return b._driveAngular; }
    // One way: this struct offers no call that clears the flag.
    static void SetBroken(SixAxisJoint& j) { j._broken = true; }
    static bool ConnectedWanted(const SixAxisJoint& j) { return j._connectedWanted; }
};

}  // namespace platform
