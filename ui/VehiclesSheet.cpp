/*
 * Lists the catalogue's trucks, spawns the centred one in the garage and sells trucks. _current
 * decides where the list starts: it survives moving on to another page and is dropped on going
 * back. A purchase is paid through Pay before the truck is marked as owned.
 */
#include "ui/VehiclesSheet.h"

#include "data/EngineProperties.h"
#include "data/GameDataProperties.h"
#include "platform/store/KeyValueStore.h"
#include "ui/GarageSheet.h"

std::vector<VehicleProperties*> VehiclesSheet::Records() {
    GameDataProperties* catalogue = _data.Get();
    return catalogue ? catalogue->Vehicles() : std::vector<VehicleProperties*>{};
}

int32_t VehiclesSheet::FirstId() {
    if (VehicleProperties* current = _current.Get()) return current->ID;
    return _local ? _local->VehicleID : 0;
}

void VehiclesSheet::MakeActive(VehicleProperties& vehicle) {
    if (_local) _local->VehicleID = vehicle.ID;
}

void VehiclesSheet::Centred(VehicleProperties& vehicle) {
    if (GarageSheet* garage = Garage.Get()) garage->SpawnVehicle(vehicle.ID);
}

void VehiclesSheet::OnPrevButton() {
    // Makes the next visit start at the player's own truck, since FirstId prefers _current over
    // VehicleID.
    _current.Reset();
    BVKMenuSheet::OnPrevButton();
}

void VehiclesSheet::BuyVehicleCallback(int32_t id) {
    GameDataProperties* catalogue = _data.Get();
    VehicleProperties* vehicle = catalogue ? catalogue->GetVehicle(id) : nullptr;
    if (!vehicle || !_local) return;
    if (!Pay(*vehicle)) {
        UpdateBuySellInfo(Current());
        return;
    }
    vehicle->SetOwned(true);
    // A new truck comes with a full tank of its stock engine.
    if (EngineProperties* stock = vehicle->GetEngine(0)) vehicle->SetFuel(stock->Tank);
    if (vehicle == Current()) {
        _local->VehicleID = vehicle->ID;
        // The job in progress stays with the old truck.
        if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Count", 0);
        WriteSave();
        UpdateBuySellInfo(vehicle);
    }
    Bought(*vehicle);
    // Also stores the purchase of a truck that is no longer the centred one, which skips the block
    // above.
    WriteSave();
}
