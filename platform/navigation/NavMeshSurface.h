#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

// A walkable area of the scene: bakes a navigation mesh from the static colliders at and below
// its object when it starts (or when asked), and offers it to the agents standing on it.
class NavMeshSurface : public Component {
public:
    NavMeshSettings Settings;

    // Bakes again from the colliders now; false when nothing walkable was found.
    bool Bake();
    NavMesh* Mesh() const { return _mesh.get(); }
    // The baked surface that holds the position (nearest within a couple of metres), or none.
    static NavMeshSurface* At(const Vec3& position);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<NavMesh> _mesh;
};

}  // namespace platform
