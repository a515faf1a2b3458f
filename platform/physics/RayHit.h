#pragma once
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// What a ray or sphere cast hit.
struct RayHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;          // the body the collider belongs to, if any
    SceneObject* object = nullptr;      // the collider's object
    bool isTrigger = false;
};

// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool hitTriggers = false;
    const RigidBody* ignoreBody = nullptr;  // colliders of this body are skipped (a vehicle's own wheels)
};

}  // namespace platform
