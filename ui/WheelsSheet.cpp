#include "ui/WheelsSheet.h"

#include <algorithm>

#include "data/GameDataProperties.h"
#include "vehicle/VehicleInputManager.h"

void WheelsSheet::ActivateSheet() {
    ShopListSheet::ActivateSheet();
    GameDataProperties* catalogue = _data.Get();
    _vehicle = catalogue && _local ? catalogue->GetVehicle(_local->VehicleID) : nullptr;
}

std::vector<WheelProperties*> WheelsSheet::Records() {
    VehicleProperties* vehicle = _vehicle.Get();
    if (!vehicle) return {};
    std::vector<WheelProperties*> wheels = vehicle->Wheels();
    Sort(wheels);
    return wheels;
}

int32_t WheelsSheet::FirstId() {
    VehicleProperties* vehicle = _vehicle.Get();
    if (!vehicle) return 0;
    // The set centred last time, when it is one of this truck's.
    const auto& wheels = vehicle->Wheels();
    if (WheelProperties* current = Current(); current && std::find(wheels.begin(), wheels.end(), current) != wheels.end())
        return current->ID;
    WheelProperties* active = vehicle->GetWheel();
    return active ? active->ID : 0;
}

void WheelsSheet::MakeActive(WheelProperties& wheel) {
    if (VehicleProperties* vehicle = _vehicle.Get()) vehicle->SetActiveWheel(wheel.ID);
}

void WheelsSheet::Preview(WheelProperties& wheel) {
    if (VehicleInputManager* vim = _vim.Get()) vim->SetWheels(&wheel);
}

void WheelsSheet::BuyItemCallback(int32_t id) {
    VehicleProperties* vehicle = _vehicle.Get();
    WheelProperties* wheel = vehicle ? vehicle->GetWheel(id) : nullptr;
    if (!wheel) return;
    if (!Pay(*wheel)) {
        UpdateBuySellInfo(Current());
        return;
    }
    wheel->SetOwned(true);
    if (wheel == Current()) {
        vehicle->SetActiveWheel(id);
        UpdateBuySellInfo(wheel);
        WriteSave();
    }
    Bought(*wheel);
}

void WheelsSheet::SetVIM(VehicleInputManager* vim) { _vim = vim; }
