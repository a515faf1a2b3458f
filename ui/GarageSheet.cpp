/*
 * Keeps one display model in the garage in step with the player's vehicle and opens the shop
 * sheets on it. OnFadeInStarted spawns the model for the player's VehicleID, then SetProperties
 * puts the catalogue's configuration on the model and the data card. _spawnedid holds the id last
 * asked for and _activeVehicle the model standing there, which can be empty. The paint, wheel and
 * accessory sheets receive the model's VehicleInputManager just before they are activated.
 */
#include "ui/GarageSheet.h"

#include "data/AccessoryProperties.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/paths/PathAnimator.h"
#include "scene/Sheet_913_manager.h"
#include "ui/AccessoriesSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/PaintsSheet.h"
#include "ui/WheelsSheet.h"
#include "vehicle/LCDVehicle.h"
#include "vehicle/TruckTemplates.h"
#include "vehicle/VehicleInputManager.h"

namespace {

// The truck's accessory objects know their id and slot; their name, price and unlock value are
// the catalogue's.
void NameAccessories(VehicleInputManager& model, VehicleProperties& vehicle) {
    auto records = vehicle.Object()->GetComponentsInChildren<AccessoryProperties>(true);
    for (AccessoryProperties* a : model.Accessories())
        for (AccessoryProperties* r : records)
            if (r->ID == a->ID && r->Type == a->Type) {
                // The first record that matches in both ID and Type wins; an accessory without
                // such a record keeps its own values.
                a->Name = r->Name;
                a->Price = r->Price;
                a->UnlockValue = r->UnlockValue;
                break;
            }
}

// A path that isn't set counts as a flight of 0 seconds.
float PathTime(const platform::Ref<platform::PathAnimator>& path) { return path ? path->PathTime() : 0; }

}  // namespace

// Null when no model is shown or the model lacks the component, so callers must be ready for that.
VehicleInputManager* GarageSheet::DisplayController() const {
    platform::SceneObject* model = _activeVehicle.Get();
    return model ? model->GetComponent<VehicleInputManager>() : nullptr;
}

void GarageSheet::OnFadeInStarted() {
    BVKMenuSheet::OnFadeInStarted();
    if (!_local) return;
    // SpawnVehicle returns at once for the vehicle already on show, so the properties are applied
    // again below; otherwise a configuration changed since the last visit would not appear.
    SpawnVehicle(_local->VehicleID);
    GameDataProperties* catalogue = _data.Get();
    if (_activeVehicle && catalogue)
        if (VehicleProperties* vp = catalogue->GetVehicle(_spawnedid)) SetProperties(vp);
}

void GarageSheet::SpawnVehicle(int32_t id) {
    if (id == _spawnedid) return;
    if (platform::SceneObject* old = _activeVehicle.Get()) {
        // Switched off first, so the old truck is out of sight before the new one appears in the
        // same spot, even if Destroy takes effect later.
        old->SetActive(false);
        old->Destroy();
    }
    _activeVehicle.Reset();
    // Stored before the lookups, so an id without a vehicle or template isn't tried again until a
    // different id has been asked for.
    _spawnedid = id;
    GameDataProperties* catalogue = _data.Get();
    VehicleProperties* vp = catalogue ? catalogue->GetVehicle(id) : nullptr;
    if (!vp) return;
    const platform::Prefab* prefab = TruckTemplates::Find(vp->Prefab);
    platform::SceneObject* spot = VehicleSpawnLocation.Get();
    if (!prefab || !spot) {
        platform::Log::Warning("Garage: no template '" + vp->Prefab + "' or no place to show it");
        return;
    }
    platform::SceneObject* model = platform::Instantiate(*prefab, *spot->OwnerScene(), nullptr,
                                                         spot->GetTransform().Position(), spot->GetTransform().Rotation());
    _activeVehicle = model;
    // The model stands: no input, no driving, no lamps.
    if (auto* vim = model->GetComponent<VehicleInputManager>()) {
        vim->SetEnabled(false);
        vim->ShowHeadlamps(false);
        NameAccessories(*vim, *vp);
    }
    SetProperties(vp);
}

void GarageSheet::SetProperties(VehicleProperties* vehicle) {
    // The model is configured before the card gets its drivetrain, so the card describes the truck
    // as it now stands. Without a controller the card gets two nulls, whatever the vehicle.
    VehicleInputManager* vim = DisplayController();
    if (vim && vehicle) vim->SetProperties(vehicle);
    if (LCDVehicle* card = LCD.Get()) card->SetVehicle(vim ? vehicle : nullptr, vim ? &vim->GetDrivetrain() : nullptr);
}

// Works from the id on show, not from the player's VehicleID, so the truck being looked at is the
// one restored.
void GarageSheet::ResetProperties() {
    GameDataProperties* catalogue = _data.Get();
    if (VehicleProperties* vp = catalogue ? catalogue->GetVehicle(_spawnedid) : nullptr) SetProperties(vp);
}

void GarageSheet::OnVehicles() {
    if (MenuSheetManager* manager = _manager.Get(); manager && VehiclesSheet)
        manager->ActivateSheet(VehiclesSheet.Get(), false, kListFlightSeconds);
}

void GarageSheet::OnPowertrain() {
    if (MenuSheetManager* manager = _manager.Get(); manager && PowerTrain)
        manager->ActivateSheet(PowerTrain.Get(), false, kListFlightSeconds);
}

void GarageSheet::OnPaints() {
    MenuSheetManager* manager = _manager.Get();
    PaintsSheet* paints = Paints.Get();
    if (!manager || !paints || Busy()) return;
    // Handed over on each visit, since SpawnVehicle may have replaced the model, and before the
    // switch, so the sheet has it when it activates.
    paints->SetVIM(DisplayController());
    manager->ActivateSheet(paints, false, kListFlightSeconds);
}

void GarageSheet::OnWheels() {
    MenuSheetManager* manager = _manager.Get();
    WheelsSheet* wheels = Wheels.Get();
    if (!manager || !wheels || Busy()) return;
    wheels->SetVIM(DisplayController());
    // The camera flies only when the switch is accepted.
    if (manager->ActivateSheet(wheels, false, PathTime(ToWheelsAnim_))) Sheet_913_manager::RequestSheet(Sheet::Wheel);
}

void GarageSheet::OnAccessories() {
    MenuSheetManager* manager = _manager.Get();
    AccessoriesSheet* accessories = Accessories.Get();
    if (!manager || !accessories || Busy()) return;
    // The switch below takes as long as the camera path's own time, so the sheet change and the
    // flight keep together.
    accessories->SetVIM(DisplayController());
    if (manager->ActivateSheet(accessories, false, PathTime(ToAccessoriesAnim_)))
        Sheet_913_manager::RequestSheet(Sheet::Accessory);
}
