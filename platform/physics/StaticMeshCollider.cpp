/*
 * Filters a triangle list against its vertex list before storing both, then describes the shape
 * through pointers to the stored arrays.
 */
#include "platform/physics/StaticMeshCollider.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"

namespace platform {

void StaticMeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    size_t dropped = 0;
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    // Rounds down to full triangles: 8 indices give 6, so the loop never reads past the end and 2
    // count as stray.
    size_t whole = indices.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (dropped || whole != indices.size())
        Log::Warning("Mesh collider" + std::string(Object() ? " on '" + Object()->Name() + "'" : "") + ": " +
                     std::to_string(dropped) + " bad triangles and " + std::to_string(indices.size() - whole) +
                     " stray indices dropped.");
    _vertices = std::move(vertices);
    _indices = std::move(kept);
    ShapeChanged();
}

ColliderShape StaticMeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::StaticMesh;
    // The shape borrows the member vectors, so it must not outlive this collider.
    s.points = &_vertices;
    s.indices = &_indices;
    return s;
}

}  // namespace platform
