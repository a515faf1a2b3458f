#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"

namespace platform {

// A kinematic capsule that walks: it slides along what it meets, climbs steps up to StepOffset and
// slopes up to SlopeLimit, and stands on the ground. Its capsule (upright, Y) is also a collider
// other bodies, rays and triggers see. It moves its object directly.
class CharacterMover : public Collider {
public:
    CharacterMover() = default;
    CharacterMover(float radius, float height) : _radius(radius), _height(height) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float metres) { _stepOffset = metres; }
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    // Layers the mover collides with (in addition to the world's layer matrix).
    LayerMask CollisionMask() const { return _mask; }
    void SetCollisionMask(LayerMask mask) { _mask = mask; }

    // Moves by a world displacement now. Returns true when something blocked the sideways part.
    bool Move(const Vec3& displacement);
    // Moves with a horizontal velocity for this frame's delta, falling under gravity.
    bool MoveWithGravity(const Vec3& velocity);

    bool IsGrounded() const { return _grounded; }
    // Velocity of the last move (m/s).
    const Vec3& Velocity() const { return _velocity; }

    ColliderShape Shape() const override;

private:
    float _radius = 0.3f;
    float _height = 1.8f;
    Vec3 _center{0, 0.9f, 0};
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    LayerMask _mask = kAllLayers;
    bool _grounded = false;
    float _fallSpeed = 0;
    Vec3 _velocity{0};
};

}  // namespace platform
