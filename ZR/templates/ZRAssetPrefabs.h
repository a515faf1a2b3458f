#pragma once
#include <functional>
#include <vector>

#include "ZR/templates/ZRAssetTemplate.h"
#include "platform/core/Prefab.h"

class ZRAsset;

namespace platform {
class SceneObject;
}

// Asset templates as prefabs for the world manager. The root carries the asset component with
// its PrefabId and Type; children hold the model, solid colliders and the kind's anchors:
// "Spawns/Spawn<i>" and "ParkingEffect" (a trigger, inactive) for cargo centres, a trigger box
// on the root for fuel stations and effect triggers, "Lamp<i>" lights (off) for street lights.
class ZRAssetPrefabs {
public:
    // Makes the asset component of a kind (the plain asset unless a kind registers its own).
    using AssetFactory = std::function<ZRAsset*(platform::SceneObject& root, const ZRAssetTemplate& t)>;

    static std::vector<platform::Prefab> All();
    static platform::Prefab Make(const ZRAssetTemplate& t);
    static void BuildTree(platform::SceneObject& root, const ZRAssetTemplate& t);

    static void SetFactory(ZRAssetRole role, AssetFactory factory);
    static void ClearFactories();
};
