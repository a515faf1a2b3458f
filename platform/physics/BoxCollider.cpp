/*
 * Stores a box's size and centre, reports each change through ShapeChanged, and packs both into
 * the description returned by Shape.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = _size;
    s.center = _center;
    return s;
}

}  // namespace platform
