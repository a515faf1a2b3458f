/*
 * Fills the vehicle card from two sources, the vehicle's properties and its drivetrain, with the
 * engine peaks worked out by LCDEngine. If either source is null the whole card falls back to
 * placeholders.
 */
#include "vehicle/LCDVehicle.h"

#include <string>

#include "data/VehicleProperties.h"
#include "platform/ui/UiLabel.h"
#include "platform/vehicle/Drivetrain.h"
#include "vehicle/LCDEngine.h"

namespace {
// Reverse and neutral are not counted as gears.
constexpr int kNotForwardGears = 2;

void Show(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
    if (platform::UiLabel* l = label.Get()) l->SetText(text);
}
}  // namespace

void LCDVehicle::SetVehicle(VehicleProperties* vehicle, const platform::Drivetrain* drivetrain) {
    if (!vehicle || !drivetrain) {
        Show(VehicleName, "-");
        Show(EnginePower, "-hp");
        Show(Property1, "");
        Show(Property2, "");
        Show(Property3, "");
        Show(Mileage, "-km");
        return;
    }
    // A null engine needs no check here: both LCDEngine functions return 0 for it, and the card
    // reads "0HP" and "0Nm".
    const EngineProperties* engine = vehicle->GetEngine();
    Show(VehicleName, vehicle->Name);
    Show(EnginePower, std::to_string(LCDEngine::GetMaxPower(engine)) + "HP");
    Show(Property1, std::to_string(LCDEngine::GetMaxTorque(engine)) + "Nm");
    // The size becomes an int before the subtraction, so a list of fewer than two ratios cannot
    // wrap to a huge unsigned number. 14 ratios give 12 gears.
    Show(Property2, std::to_string(static_cast<int>(drivetrain->GearRatios().size()) - kNotForwardGears) + " gears");
    int jobs = vehicle->Jobs();
    Show(Property3, std::to_string(jobs) + (jobs == 1 ? " job" : " jobs"));
    Show(Mileage, std::to_string(vehicle->Mileage() / 1000) + " km");
}
