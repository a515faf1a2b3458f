/*
 * Stores a capsule's dimensions, reports each change through ShapeChanged, and packs the current
 * values into the description returned by Shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace platform {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis) {
    // Out-of-range values go to the nearest axis, so 5 becomes 2 (Z).
    _axis = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    s.axis = _axis;
    s.center = _center;
    return s;
}

}  // namespace platform
