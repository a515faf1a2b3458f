#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "ui/BVKMenuSheet.h"

namespace platform {
class Transform;
}
class VehicleInputManager;
class VehicleProperties;

// The garage: the player's truck on show as a display model (the truck's own driving template,
// standing still) and the ways to the shop lists.
class GarageSheet : public BVKMenuSheet {
public:
    platform::Ref<platform::SceneObject> VehicleSpawnLocation;

    // Shows the catalogue vehicle as the display model (nothing for the one already shown).
    void SpawnVehicle(int32_t id);
    // Puts the vehicle's engine, wheels, paint and accessories on the display model.
    void SetProperties(VehicleProperties* vehicle);
    // The bought configuration again: previews that were not bought go.
    void ResetProperties();

    platform::SceneObject* DisplayModel() const { return _activeVehicle.Get(); }
    VehicleInputManager* DisplayController() const;
    int32_t SpawnedId() const { return _spawnedid; }

    void OnFadeInStarted() override;

private:
    platform::Ref<platform::SceneObject> _activeVehicle;
    int32_t _spawnedid = -1;
};
