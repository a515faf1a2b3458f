#pragma once
#include "platform/core/Ref.h"
#include "vehicle/VehicleInputManager.h"

class LightCargo;
namespace platform {
class SceneObject;
}

// A light truck: carries a job's light cargo on its bed. The picked-up load travels hidden; the
// truck shows its own bed load in the load's look and carries the load's weight. Its own
// LightCargo is what parking zones see when it parks, so the load it carries always reports the
// centre at which the truck stands.
class LightTruck : public VehicleInputManager {
public:
    // The load model on the bed, shown while loaded; set on the template.
    platform::Ref<platform::SceneObject> VisualCargo;

    void AttachCargo(CargoBase* cargo) override;
    CargoBase* DetachCargo() override;
    // The attached load, told the centre the truck stands at.
    CargoBase* Cargo() override;

protected:
    void RestoreUnloadedMass(CargoBase& cargo) override;

private:
    LightCargo* MyCargo();

    float _mass = 1500;
    platform::Ref<LightCargo> _myCargo;
};
