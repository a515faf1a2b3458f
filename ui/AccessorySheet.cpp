/*
 * Supplies one slot's accessories to the shared option list and keeps the truck's visible parts in
 * step with it. Records gives the sorted entries, FirstId and MakeActive read and write the
 * mounted accessory, and AfterCentred swaps the preview. The weak handles are resolved anew on
 * every read, so accessories that have gone drop out.
 */
#include "ui/AccessorySheet.h"

#include "data/GameDataProperties.h"
#include "platform/core/SceneObject.h"

void AccessorySheet::SetAccessories(const std::vector<AccessoryProperties*>& accessories) {
    _accessories.assign(accessories.begin(), accessories.end());
}

std::vector<AccessoryProperties*> AccessorySheet::Accessories() const {
    std::vector<AccessoryProperties*> out;
    for (const auto& a : _accessories)
        if (AccessoryProperties* p = a.Get()) out.push_back(p);
    return out;
}

AccessoryProperties* AccessorySheet::FindAccessory(int32_t id) const {
    for (AccessoryProperties* a : Accessories())
        if (a->ID == id) return a;
    return nullptr;
}

void AccessorySheet::OnFadeInStarted() {
    // The accessory remembered from another slot is no longer this list's.
    if (AccessoryProperties* current = Current(); current && current->Type != _type) _current.Reset();
    VehicleOptionList::OnFadeInStarted();
}

std::vector<AccessoryProperties*> AccessorySheet::Records() {
    std::vector<AccessoryProperties*> records = Accessories();
    for (AccessoryProperties* a : records)
        if (a->Name.empty()) a->Name = a->Object()->Name();
    Sort(records);
    // The sorted order is stored back, so later calls of Accessories and FindAccessory walk the
    // same order as the list, without the dead handles.
    _accessories.assign(records.begin(), records.end());
    return records;
}

int32_t AccessorySheet::FirstId() {
    VehicleProperties* vehicle = Vehicle();
    return vehicle ? vehicle->GetAccessory(_type) : 0;
}

void AccessorySheet::MakeActive(AccessoryProperties& accessory) {
    if (VehicleProperties* vehicle = Vehicle()) vehicle->SetAccessory(_type, accessory.ID);
}

void AccessorySheet::AfterCentred(AccessoryProperties* previous, AccessoryProperties& accessory) {
    // When the same accessory is centred again it must not be hidden first.
    if (previous && previous != &accessory) previous->Show(false);
    accessory.Show(true);
}

void AccessorySheet::DeactivateSheet() {
    VehicleOptionList::DeactivateSheet();
    VehicleProperties* vehicle = Vehicle();
    if (!vehicle) return;
    // Only the mounted accessory stays on the truck: previews that were not bought go.
    const int32_t mounted = vehicle->GetAccessory(_type);
    // With 3 mounted and 5 previewed, 5 is hidden and 3 shown again. Without a vehicle the code
    // returns earlier and visibility stays as it is.
    for (AccessoryProperties* a : Accessories()) a->Show(a->ID == mounted);
}
