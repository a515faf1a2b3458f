#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// A triangle mesh (roads, terrain, buildings). Static only: on a moving body it is skipped with a
// warning. Indices are triangles (three per face) into the vertex list.
class StaticMeshCollider : public Collider {
public:
    StaticMeshCollider() = default;
    StaticMeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
        : _vertices(std::move(vertices)), _indices(std::move(indices)) {}

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    // Out-of-range indices and a count that is not a multiple of three are dropped with a warning.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    ColliderShape Shape() const override;

private:
    std::vector<Vec3> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace platform
