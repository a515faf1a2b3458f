#pragma once
#include <memory>
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

namespace platform {
class Mesh;
class Material;
class SceneObject;
}  // namespace platform

// The visible road, kerbs, verges, ground and embankments of a cell template and its ground
// collider. The mesh is built once per template and shared by every copy of it; the ground
// collider lies on the ground layer.
class ZRCellGeometry {
public:
    static constexpr int kGroundLayer = 12;

    // One submesh per surface (ground, banks, asphalt, paint ...), in the order of MaterialsFor.
    static std::shared_ptr<platform::Mesh> MeshFor(const ZRCellTemplate& t);
    // The shared surface materials of the mesh's submeshes.
    static std::vector<std::shared_ptr<platform::Material>> MaterialsFor(const ZRCellTemplate& t);
    // Adds the children "Model" (renderer) and "Ground" (collider) under root.
    static void AddTo(platform::SceneObject& root, const ZRCellTemplate& t);
};
