#include "ui/GarageSheet.h"

#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "vehicle/TruckTemplates.h"
#include "vehicle/VehicleInputManager.h"

VehicleInputManager* GarageSheet::DisplayController() const {
    platform::SceneObject* model = _activeVehicle.Get();
    return model ? model->GetComponent<VehicleInputManager>() : nullptr;
}

void GarageSheet::OnFadeInStarted() {
    BVKMenuSheet::OnFadeInStarted();
    if (!_local) return;
    SpawnVehicle(_local->VehicleID);
    GameDataProperties* catalogue = _data.Get();
    if (_activeVehicle && catalogue)
        if (VehicleProperties* vp = catalogue->GetVehicle(_spawnedid)) SetProperties(vp);
}

void GarageSheet::SpawnVehicle(int32_t id) {
    if (id == _spawnedid) return;
    if (platform::SceneObject* old = _activeVehicle.Get()) {
        old->SetActive(false);
        old->Destroy();
    }
    _activeVehicle.Reset();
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
    // The model stands: no input, no driving.
    if (auto* vim = model->GetComponent<VehicleInputManager>()) {
        vim->SetEnabled(false);
        vim->ShowHeadlamps(false);
    }
    SetProperties(vp);
}

void GarageSheet::SetProperties(VehicleProperties* vehicle) {
    if (VehicleInputManager* vim = DisplayController(); vim && vehicle) vim->SetProperties(vehicle);
}

void GarageSheet::ResetProperties() {
    GameDataProperties* catalogue = _data.Get();
    if (VehicleProperties* vp = catalogue ? catalogue->GetVehicle(_spawnedid) : nullptr) SetProperties(vp);
}
