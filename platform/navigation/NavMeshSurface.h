#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

// A walkable area of the scene: bakes a navigation mesh from the static colliders at and below
// its object when it starts (or when asked), and offers it to the agents standing on it.
//
// The mesh is kept in the surface object's own frame, so it goes wherever the object goes: a
// world-origin shift or a pooled object placed elsewhere needs no new bake. The queries below
// take and give world positions. Surfaces are turned about the up axis only and not scaled.
class NavMeshSurface : public Component {
public:
    NavMeshSettings Settings;

    // Bakes again from the colliders now; false when nothing walkable was found.
    bool Bake();
    bool HasMesh() const { return _mesh != nullptr; }
    NavMesh* Mesh() const { return _mesh.get(); }
    // The baked surface that holds the position (nearest within a couple of metres), or none.
    static NavMeshSurface* At(const Vec3& position);

    // As the mesh's queries, in world space.
    bool NearestPoint(const Vec3& position, Vec3& onMesh, float reach = 2.0f) const;
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    Vec3 MoveAlongSurface(const Vec3& from, const Vec3& to) const;
    Vec3 ToSurface(const Vec3& world) const;
    Vec3 ToWorld(const Vec3& onSurface) const;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<NavMesh> _mesh;
};

}  // namespace platform
