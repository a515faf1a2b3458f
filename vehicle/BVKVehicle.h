#pragma once
#include "platform/core/Ref.h"
#include "vehicle/VehicleInputManager.h"

class Trailer;
namespace platform {
class SceneObject;
}

// A heavy truck: tows a job's trailer on its fifth wheel. Hitching turns the truck to the
// trailer's heading and moves it so its tow point meets the trailer's kingpin, then locks the
// trailer's joint to the truck and lifts the trailer's stand.
class BVKVehicle : public VehicleInputManager {
public:
    // The hitch point on the truck; set on the template.
    platform::Ref<platform::SceneObject> TrailerTowPoint;

    // Only a trailer is hitched, and only while none is towed.
    void AttachCargo(CargoBase* cargo) override;
    CargoBase* DetachCargo() override;
    ::Trailer* Trailer() const { return _trailer.Get(); }

private:
    platform::Ref<::Trailer> _trailer;
};
