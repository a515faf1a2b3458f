/*
 * Holds a convex collider's point set: replacing the points reports a shape change, and Shape()
 * lends them by pointer.
 */
#include "platform/physics/ConvexMeshCollider.h"

namespace platform {

void ConvexMeshCollider::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    ShapeChanged();
}

ColliderShape ConvexMeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::ConvexMesh;
    s.points = &_points;
    return s;
}

}  // namespace platform
