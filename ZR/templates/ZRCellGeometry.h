#pragma once
#include <memory>

#include "ZR/templates/ZRCellTemplate.h"

namespace platform {
class Mesh;
class Material;
class SceneObject;
}  // namespace platform

// The visible road, kerbs, verges and ground of a cell template and its ground collider. The mesh
// is built once per template and shared by every copy of it; the ground collider lies on the
// ground layer.
class ZRCellGeometry {
public:
    static constexpr int kGroundLayer = 12;

    static std::shared_ptr<platform::Mesh> MeshFor(const ZRCellTemplate& t);
    // The one material every cell draws with (colours come from the mesh).
    static std::shared_ptr<platform::Material> SharedMaterial();
    // Adds the children "Model" (renderer) and "Ground" (collider) under root.
    static void AddTo(platform::SceneObject& root, const ZRCellTemplate& t);
};
