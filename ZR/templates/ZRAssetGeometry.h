#pragma once
#include <memory>

#include "ZR/templates/ZRAssetTemplate.h"

namespace platform {
class Mesh;
class Material;
class SceneObject;
}  // namespace platform

// The low-poly model of an asset template, built once and shared by every copy, and its solid
// boxes. A decor vehicle's body is submesh 0 (the paint slot), its details submesh 1.
class ZRAssetGeometry {
public:
    static std::shared_ptr<platform::Mesh> MeshFor(const ZRAssetTemplate& t);
    static std::shared_ptr<platform::Material> SharedMaterial();
    // Adds "Model" (renderer, when the template has parts) and "Solid<i>" colliders under root.
    static void AddTo(platform::SceneObject& root, const ZRAssetTemplate& t);
};
