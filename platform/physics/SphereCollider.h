/*
 * Keeps a sphere's radius and centre for the collider base; construction fills them without
 * calling ShapeChanged, whereas each setter in the source file stores, then calls it.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0)) : _radius(radius), _center(center) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    Vec3 _center{0};
};

}  // namespace platform
