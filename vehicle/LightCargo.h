#pragma once
#include <cstdint>
#include <memory>

#include "data/CargoBase.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace platform

// The light-truck cargo (a pallet load) at a cargo centre: its pickup zone is its own trigger
// collider, its marker the Effect object. Its pool key is "t|-1".
class LightCargo : public CargoBase {
public:
    // The slot of CargoRenderer that shows the cargo's look.
    int32_t MaterialSlot = 0;
    platform::Ref<platform::MeshRenderer> CargoRenderer;
    std::shared_ptr<platform::Material> DefaultMaterial;
    // The pickup marker.
    platform::Ref<platform::SceneObject> Effect;

    // The player count empties and the load gets its own material back.
    void Reset() override;
    // Switches the pickup zone (own collider) and its marker on or off.
    void ActivatePickup(bool activate);
    bool IsPickupActive() const;
};
