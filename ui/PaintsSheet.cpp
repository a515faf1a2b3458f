#include "ui/PaintsSheet.h"

#include "data/GameDataProperties.h"
#include "vehicle/VehicleInputManager.h"

void PaintsSheet::ActivateSheet() {
    ShopListSheet::ActivateSheet();
    GameDataProperties* catalogue = _data.Get();
    _vehicle = catalogue && _local ? catalogue->GetVehicle(_local->VehicleID) : nullptr;
}

std::vector<PaintProperties*> PaintsSheet::Records() {
    VehicleProperties* vehicle = _vehicle.Get();
    if (!vehicle) return {};
    std::vector<PaintProperties*> paints = vehicle->Paints();
    Sort(paints);
    return paints;
}

int32_t PaintsSheet::FirstId() {
    // Always the truck's own paint, whatever was centred last time.
    VehicleProperties* vehicle = _vehicle.Get();
    PaintProperties* active = vehicle ? vehicle->GetPaint() : nullptr;
    _current = active;
    return active ? active->ID : 0;
}

int32_t PaintsSheet::JobsDone() const {
    VehicleProperties* vehicle = _vehicle.Get();
    return vehicle ? vehicle->Jobs() : 0;
}

void PaintsSheet::MakeActive(PaintProperties& paint) {
    if (VehicleProperties* vehicle = _vehicle.Get()) vehicle->SetActivePaint(paint.ID);
}

void PaintsSheet::Preview(PaintProperties& paint) {
    if (VehicleInputManager* vim = _vim.Get()) vim->SetPaint(&paint);
}

void PaintsSheet::BuyItemCallback(int32_t id) {
    VehicleProperties* vehicle = _vehicle.Get();
    PaintProperties* paint = vehicle ? vehicle->GetPaint(id) : nullptr;
    if (!paint) return;
    if (!Pay(*paint)) {
        UpdateBuySellInfo(Current());
        return;
    }
    paint->SetOwned(true);
    if (paint == Current()) {
        UpdateBuySellInfo(paint);
        vehicle->SetActivePaint(id);
        WriteSave();
    }
    Bought(*paint);
}

void PaintsSheet::SetVIM(VehicleInputManager* vim) { _vim = vim; }
