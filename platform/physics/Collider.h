#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class PhysicsWorld;
class RigidBody;
struct ColliderProxy;

// The geometry a collider hands to the physics world, in its object's local space (before scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, StaticMesh };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};                         // box: full extents
    float radius = 0.5f;                  // sphere, capsule
    float height = 2.0f;                  // capsule: full height including the caps
    int axis = 1;                         // capsule: 0 X, 1 Y, 2 Z
    const std::vector<Vec3>* points = nullptr;    // convex and static mesh vertices
    const std::vector<uint32_t>* indices = nullptr;  // static mesh triangles
};

// Base of every collider. A collider belongs to the nearest RigidBody on its object or a parent;
// without one it is static. Its layer is its object's layer. A trigger reports overlaps
// (OnTriggerBegin/Stay/End) instead of colliding.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    int Layer() const;
    // The body the collider is part of, or none when static.
    RigidBody* AttachedBody() const;

    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Restitution() const { return _restitution; }
    void SetRestitution(float restitution);

    // World-space bounds of the collider as last placed in the world.
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;

    virtual ColliderShape Shape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Subclasses call this when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    PhysicsWorld* _world = nullptr;
    ColliderProxy* _proxy = nullptr;
    bool _trigger = false;
    float _friction = 0.6f;
    float _restitution = 0.0f;
};

}  // namespace platform
