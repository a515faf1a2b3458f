/*
 * Stores a sphere's radius or centre before calling ShapeChanged, and Shape returns a fresh
 * description by value built from those two fields.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = _radius;
    s.center = _center;
    return s;
}

}  // namespace platform
