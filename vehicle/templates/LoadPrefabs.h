#pragma once
#include <vector>

#include "platform/core/Prefab.h"

namespace platform {
class MeshRenderer;
class SceneObject;
}  // namespace platform

// The load models that ride on trailers (each with a Tag whose IntValue the pool sets to the
// cargo id; modelled in the trailer's frame, standing on its deck) and the light-truck cargo: a
// pallet load with its pickup zone (a trigger on the root), its marker ("Effect") and the load
// box on slot 1 of "Model", which takes the cargo's look.
class LoadPrefabs {
public:
    static constexpr const char* kLightCargoName = "light_cargo_pallet";
    static constexpr int kLightCargoSlot = 1;

    static std::vector<platform::Prefab> Loads();
    // The pallet and its load box (slot kLightCargoSlot, in the default look), a child "Model"
    // of parent: the light cargo's, and the one a light truck shows on its bed.
    static platform::MeshRenderer* AddLightCargoModel(platform::SceneObject& parent);
    static platform::Prefab LightCargo();
};
