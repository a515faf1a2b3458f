#pragma once
#include <memory>
#include <vector>

#include "ZR/templates/ZRAssetTemplate.h"

namespace platform {
class Mesh;
class Material;
class SceneObject;
}  // namespace platform

// The low-poly model of an asset template, built once and shared by every copy, and its solid
// boxes. The model has one submesh per material slot and surface, slot by slot: a decor
// vehicle's body is submesh 0 (the paint slot), its details come after.
class ZRAssetGeometry {
public:
    static std::shared_ptr<platform::Mesh> MeshFor(const ZRAssetTemplate& t);
    // The shared surface materials of the model's submeshes.
    static std::vector<std::shared_ptr<platform::Material>> MaterialsFor(const ZRAssetTemplate& t);
    // Adds "Model" (renderer, when the template has parts) and "Solid<i>" colliders under root.
    static void AddTo(platform::SceneObject& root, const ZRAssetTemplate& t);
};
