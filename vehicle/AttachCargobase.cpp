#include "vehicle/AttachCargobase.h"

#include "ZR/ZRPlayer.h"
#include "data/CargoProperties.h"
#include "data/GameDataProperties.h"
#include "data/Job.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/BVKGameManager.h"
#include "scene/KeyedObjectPool.h"
#include "scene/Tag.h"
#include "vehicle/BVKVehicle.h"
#include "vehicle/CargoPlacement.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"
#include "vehicle/VehicleInputManager.h"

using platform::Vec3;

void AttachCargobase::OnStarted() {
    platform::KeyValueStore* store = platform::KeyValueStore::Current();
    if (!store || store->GetInt("Count", 0) != 1) return;
    if (!dynamic_cast<BVKGameManager*>(GameManager::Instance())) return;
    yanchi_Attach();
}

void AttachCargobase::yanchi_Attach() {
    if (!_cgm) _cgm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    BVKGameManager* cgm = _cgm.Get();
    if (!cgm) return;
    jobs2 = LocalPlayer::Instance().SavedJob();
    if (!jobs2) return;
    GameDataProperties* gamedata = cgm->GetGameData();
    const CargoProperties* record = gamedata ? gamedata->GetCargo(jobs2->CargoID()) : nullptr;
    const platform::Transform& at = GetTransform();

    if (jobs2->LightTruck()) {
        LightCargo* cargo = CargoPlacement::TakeLightCargo(*cgm, record, at.Position(), at.Rotation());
        if (!cargo) return;
        component = cargo;
        cargo->Object()->SetParent(Object(), false);
        cargo->GetTransform().SetLocalPosition(Vec3(0, 1, 0));
        cargo->ActivatePickup(false);
        cargo->Object()->SetActive(false);
        cargo->SetJob(jobs2);
        return;
    }
    Trailer* trailer = CargoPlacement::TakeTrailer(*cgm, jobs2->TrailerType(), record, at.Position(), at.Rotation());
    if (!trailer) {
        platform::Log::Warning("Restore: no trailer of type " + std::to_string(jobs2->TrailerType()));
        return;
    }
    item = trailer;
    // Behind the truck with its kingpin on the tow point, so hitching moves nothing.
    auto* truck = Object()->GetComponent<VehicleInputManager>();
    Vec3 hitch = at.Position() - at.Forward() * 5.0f + Vec3(0, 1, 0);
    if (truck)
        if (auto* heavy = dynamic_cast<BVKVehicle*>(truck); heavy && heavy->TrailerTowPoint && trailer->Anchor)
            hitch = trailer->GetTransform().Position() + heavy->TrailerTowPoint->GetTransform().Position() -
                    trailer->Anchor->GetTransform().Position();
    trailer->GetTransform().SetPosition(hitch);
    // The restored trailer carries the job, so it can be delivered.
    trailer->SetJob(jobs2);
}

void AttachCargobase::OnFrame() {
    if (_routePending) RouteWhenPlaced();
    if (!Once) return;
    if (Trailer* trailer = item.Get(); trailer && trailer->Joint()) {
        Attach(*trailer);
    } else if (LightCargo* cargo = component.Get()) {
        platform::Log::Info("2:" + jobs2->Name() + " / " + jobs2->Destination());
        Attach(*cargo);
    }
}

void AttachCargobase::Attach(CargoBase& cargo) {
    Once = false;
    BVKGameManager* cgm = _cgm.Get();
    VehicleInputManager* truck = cgm ? cgm->VIM() : nullptr;
    if (!truck) return;
    truck->AttachCargo(&cargo);
    if (truck->Cargo() != &cargo) {
        Abandon(cargo);
        return;
    }
    cgm->SetCurrentJob(jobs2);
    truck->GetDrivetrain().SetGearImmediate(truck->GetDrivetrain().FirstForwardGear());
    LocalPlayer& player = LocalPlayer::Instance();
    cgm->DriveStats().SetDistance(player.Distance_Use());
    cgm->DriveStats().SetFuel(player.Fuel_Use());
    truck->ResetFuelConsumed();
    truck->SetTravelDistance(0);
    _routePending = true;
    RouteWhenPlaced();
}

void AttachCargobase::RouteWhenPlaced() {
    // The route starts from the truck's cell, which the tracker knows a few frames into the drive.
    BVKGameManager* cgm = _cgm.Get();
    if (!cgm || !jobs2 || !ZRPlayer::Instance() || !ZRPlayer::Instance()->Cell()) return;
    _routePending = false;
    cgm->NavigateToJobDestination(jobs2->Destination());
}

void AttachCargobase::Abandon(CargoBase& cargo) {
    platform::Log::Warning("Restore: this truck cannot carry the stored job; it is dropped");
    BVKGameManager* cgm = _cgm.Get();
    if (platform::SceneObject* load = cargo.DetachCargo())
        if (Tag* tag = load->GetComponent<Tag>()) cgm->ReleaseCacheObject(KeyedObjectPool::CargoKey(tag->IntValue), load);
    cargo.SetJob(nullptr);
    cgm->ReleaseCacheObject(KeyedObjectPool::TrailerKey(cargo.BaseType()), cargo.Object());
    cargo.Reset();
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Count", 0);
    jobs2.reset();
}
