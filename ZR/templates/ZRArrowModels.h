#pragma once
#include <memory>
#include <vector>

#include "ZR/templates/ZRArrowShape.h"
#include "platform/core/Prefab.h"

namespace platform {
class Material;
class Mesh;
class SceneObject;
}  // namespace platform

// The route arrows the player sees: bright arrows over the road, standing up like signs at
// junctions and lying flat round a roundabout. One mesh per
// shape and one material, shared by every arrow.
class ZRArrowModels {
public:
    // Height of the ring arrows above the roundabout's centre (the others are placed there).
    static constexpr float kRingHeight = 2.9f;

    static std::shared_ptr<platform::Mesh> MeshFor(ZRArrowShape shape);
    static std::shared_ptr<platform::Material> SharedMaterial();
    // Gives object the model of a shape.
    static void AddTo(platform::SceneObject& object, ZRArrowShape shape);
    // The world manager's three shared arrows: left turn, right turn, straight on.
    static std::vector<platform::Prefab> DirectionPrefabs();
};
