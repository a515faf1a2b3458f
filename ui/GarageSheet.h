#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "ui/BVKMenuSheet.h"

namespace platform {
class Transform;
}
class AccessoriesSheet;
class LCDVehicle;
class PaintsSheet;
class VehicleInputManager;
class VehicleProperties;
class WheelsSheet;

// The garage: the player's truck on show as a display model (the truck's own driving template,
// standing still) with its data card, and the ways to the shop lists.
class GarageSheet : public BVKMenuSheet {
public:
    static constexpr float kListFlightSeconds = 0.1f;

    platform::Ref<LCDVehicle> LCD;
    platform::Ref<MenuSheet> VehiclesSheet;
    platform::Ref<MenuSheet> PowerTrain;
    platform::Ref<WheelsSheet> Wheels;
    platform::Ref<PaintsSheet> Paints;
    platform::Ref<AccessoriesSheet> Accessories;
    platform::Ref<platform::SceneObject> VehicleSpawnLocation;
    platform::Ref<platform::PathAnimator> ToWheelsAnim_;
    platform::Ref<platform::PathAnimator> ToAccessoriesAnim_;

    // Shows the catalogue vehicle as the display model (nothing for the one already shown).
    void SpawnVehicle(int32_t id);
    // Puts the vehicle's engine, wheels, paint and accessories on the display model and fills
    // the card.
    void SetProperties(VehicleProperties* vehicle);
    // The bought configuration again: previews that were not bought go.
    void ResetProperties();

    platform::SceneObject* DisplayModel() const { return _activeVehicle.Get(); }
    VehicleInputManager* DisplayController() const;
    int32_t SpawnedId() const { return _spawnedid; }

    void OnVehicles();
    void OnPowertrain();
    void OnPaints();
    void OnWheels();
    void OnAccessories();

    void OnFadeInStarted() override;

private:
    platform::Ref<platform::SceneObject> _activeVehicle;
    int32_t _spawnedid = -1;
};
