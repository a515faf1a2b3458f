/*
 * Supplies VehicleOptionList with the paints of the current vehicle, which is asked for afresh in
 * each method that needs it. Without a vehicle the list is empty and the first ID is 0.
 */
#include "ui/PaintsSheet.h"

#include "vehicle/VehicleInputManager.h"

void PaintsSheet::SetVIM(VehicleInputManager* vim) { _vim = vim; }

std::vector<PaintProperties*> PaintsSheet::Records() {
    VehicleProperties* vehicle = Vehicle();
    if (!vehicle) return {};
    // Sorted in a local copy, so the vehicle's own list keeps its order.
    std::vector<PaintProperties*> paints = vehicle->Paints();
    Sort(paints);
    return paints;
}

int32_t PaintsSheet::FirstId() {
    // Always the truck's own paint, whatever was centred last time.
    VehicleProperties* vehicle = Vehicle();
    PaintProperties* active = vehicle ? vehicle->GetPaint() : nullptr;
    _current = active;
    return active ? active->ID : 0;
}

void PaintsSheet::MakeActive(PaintProperties& paint) {
    // Making a paint active goes to the vehicle by ID; Preview hands the record to _vim and leaves
    // the active paint as it is.
    if (VehicleProperties* vehicle = Vehicle()) vehicle->SetActivePaint(paint.ID);
}

void PaintsSheet::Preview(PaintProperties& paint) {
    if (VehicleInputManager* vim = _vim.Get()) vim->SetPaint(&paint);
}

PaintProperties* PaintsSheet::Find(int32_t id) {
    VehicleProperties* vehicle = Vehicle();
    return vehicle ? vehicle->GetPaint(id) : nullptr;
}
