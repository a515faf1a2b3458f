/*
 * Supplies the option list with the current truck's wheel sets and hands a previewed set to the
 * vehicle input manager; without a truck or a manager the calls return empty results or do
 * nothing.
 */
#include "ui/WheelsSheet.h"

#include <algorithm>

#include "vehicle/VehicleInputManager.h"

void WheelsSheet::SetVIM(VehicleInputManager* vim) { _vim = vim; }

std::vector<WheelProperties*> WheelsSheet::Records() {
    VehicleProperties* vehicle = Vehicle();
    if (!vehicle) return {};
    std::vector<WheelProperties*> wheels = vehicle->Wheels();
    // The local vector is a copy, so sorting leaves the truck's own order alone.
    Sort(wheels);
    return wheels;
}

int32_t WheelsSheet::FirstId() {
    VehicleProperties* vehicle = Vehicle();
    if (!vehicle) return 0;
    // The set centred last time, when it is one of this truck's.
    const auto& wheels = vehicle->Wheels();
    // Compared by pointer: after a change of truck the old set isn't found, and the active set
    // decides, or 0 without one.
    if (WheelProperties* current = Current(); current && std::find(wheels.begin(), wheels.end(), current) != wheels.end())
        return current->ID;
    WheelProperties* active = vehicle->GetWheel();
    return active ? active->ID : 0;
}

void WheelsSheet::MakeActive(WheelProperties& wheel) {
    if (VehicleProperties* vehicle = Vehicle()) vehicle->SetActiveWheel(wheel.ID);
}

void WheelsSheet::Preview(WheelProperties& wheel) {
    if (VehicleInputManager* vim = _vim.Get()) vim->SetWheels(&wheel);
}

WheelProperties* WheelsSheet::Find(int32_t id) {
    VehicleProperties* vehicle = Vehicle();
    return vehicle ? vehicle->GetWheel(id) : nullptr;
}
