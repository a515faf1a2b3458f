/*
 * A capsule collider that keeps its own dimensions, reports changes to them through the base
 * class, and describes itself through Shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one local axis (0 X, 1 Y, 2 Z); height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    // The axis is stored as given, so it must be 0, 1 or 2.
    CapsuleCollider(float radius, float height, int axis = 1, const Vec3& center = Vec3(0))
        : _radius(radius), _height(height), _axis(axis), _center(center) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Axis() const { return _axis; }
    void SetAxis(int axis);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    // With radius 0.5 this leaves a straight middle of 1.
    float _height = 2.0f;
    int _axis = 1;
    Vec3 _center{0};
};

}  // namespace platform
