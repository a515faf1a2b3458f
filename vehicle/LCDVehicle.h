#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Drivetrain;
class UiLabel;
}  // namespace platform
class VehicleProperties;

// The garage's data card of the truck on show: name, power and torque of its engine, its
// forward gears, its deliveries and its mileage.
class LCDVehicle : public platform::Component {
public:
    platform::Ref<platform::UiLabel> VehicleName;
    platform::Ref<platform::UiLabel> EnginePower;
    platform::Ref<platform::UiLabel> Property1;
    platform::Ref<platform::UiLabel> Property2;
    platform::Ref<platform::UiLabel> Property3;
    platform::Ref<platform::UiLabel> Mileage;

    void SetVehicle(VehicleProperties* vehicle, const platform::Drivetrain* drivetrain);
};
