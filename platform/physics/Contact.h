#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class Collider;
class RigidBody;

// One touching pair as seen from one side: "this" is the collider whose object hears the hook.
struct Contact {
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    RigidBody* otherBody = nullptr;     // none for a static collider
    float otherMass = 0;                // 0 for a static collider
    Vec3 point{0};                      // world point of the deepest contact
    Vec3 normal{0, 1, 0};               // world normal pointing from the other collider towards this one
    Vec3 relativeVelocity{0};           // velocity of this side minus the other's at the contact point
    float impulse = 0;                  // total normal impulse of the step (N s)
    std::vector<Vec3> points;           // every contact point of the pair
};

}  // namespace platform
