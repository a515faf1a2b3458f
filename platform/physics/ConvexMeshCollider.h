#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// The convex hull of a point set (local space). Usable on moving bodies.
class ConvexMeshCollider : public Collider {
public:
    ConvexMeshCollider() = default;
    explicit ConvexMeshCollider(std::vector<Vec3> points) : _points(std::move(points)) {}

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    ColliderShape Shape() const override;

private:
    std::vector<Vec3> _points;
};

}  // namespace platform
