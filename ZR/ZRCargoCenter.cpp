/*
 * Runs a cargo yard through each use of its pooled asset. DeSerializeCustom reads the map record
 * and passes the job data to the CargoHost; InitJobs then fills the spawn spots with cargo taken
 * through the host and notes the spots that stayed free, from which EnableParking draws a place
 * for the zone. OnEnabled starts the next use by giving held cargo back and allowing InitJobs to
 * run again. Cargo and spots are held as Refs that can turn up empty, so the loops test each one.
 */
#include "ZR/ZRCargoCenter.h"

#include <algorithm>

#include "ZR/ParkingHelper.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRJsonNumbers.h"
#include "ZR/ZRManager.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "data/CargoHost.h"
#include "data/CargoProperties.h"
#include "data/GameDataProperties.h"
#include "data/Job.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/KeyedObjectPool.h"
#include "scene/Tag.h"
#include "vehicle/CargoPlacement.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

using platform::JsonValue;
using platform::SceneObject;

namespace {

// The cargo's display name sits between the first and the second "_" of its material's name
// ("cargo_Frozen Fish_box"). A name without one keeps the job's own name.
void RenameFromMaterial(Job& job, const platform::Material& material) {
    const std::string& name = material.Name();
    size_t first = name.find('_');
    if (first == std::string::npos) return;
    size_t second = name.find('_', first + 1);
    std::string part = name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // Without a second "_" the rest of the name counts, so "cargo_Milk" gives "Milk". An empty
    // part, as in "cargo__box", leaves the job's name alone.
    if (!part.empty()) job.SetName(std::move(part));
}

// An index past the end of the list gives 0, a set with no bits.
int32_t BitsAt(const JsonValue& list, size_t index) {
    int32_t bits = 0;
    if (index < list.Size()) zrjson::ReadWhole32(list.At(index), bits);
    return bits;
}

}  // namespace

void ZRCargoCenter::UseForCargoCentreTemplates() {
    ZRAssetPrefabs::SetFactory(ZRAssetRole::CargoCenter, [](SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        auto* centre = root.AddComponent<ZRCargoCenter>();
        // Spots keep the order of the children, and InitJobs pairs jobs with spots by index, so
        // reordering the children moves the cargo.
        if (SceneObject* spawns = root.FindChild("Spawns"))
            for (const auto& spot : spawns->Children()) centre->Spawns.emplace_back(spot.get());
        if (SceneObject* parking = root.FindChild("ParkingEffect")) {
            centre->ParkingEffect = parking;
            // The helper sits on the effect object itself, which is where Parking() looks for it.
            parking->AddComponent<ParkingHelper>()->CargoCenter = centre;
        }
        return centre;
    });
}

CargoHost* ZRCargoCenter::CGM() const { return CargoHost::Current(); }

void ZRCargoCenter::DeSerializeCustom(const JsonValue& custom) {
    // A record without the key changes nothing: no defaults are applied and the host is not told
    // of the centre.
    if (!custom.IsDict() || !custom.Has("CargoCenter")) return;
    // A pooled centre takes another record's data: what the list lacks reads as the defaults,
    // not as the last record's values.
    JsonValue list = custom.Get("CargoCenter");
    if (!list.IsList()) platform::Log::Warning("Cargo centre: \"CargoCenter\" is not a list; defaults used");
    Name.clear();
    if (list.Size() > 1 && list.At(1).Type() == platform::JsonType::String) Name = list.At(1).AsString();
    RegularTruck = true;
    if (list.Size() > 2) {
        int32_t regular = 0;
        // A missing entry leaves the flag true, while an entry that is present must be the whole
        // number 1 to keep it so.
        RegularTruck = zrjson::ReadWhole32(list.At(2), regular) && regular == 1;
    }
    AvailableTrailers = BitsAt(list, 3);
    ReceiveTrailers = BitsAt(list, 4);
    AvailableCargo = BitsAt(list, 5);
    ReceiveCargo = BitsAt(list, 6);

    // Cells drawn only for the minimap hand out no jobs.
    if (IsRenderOnly()) return;
    if (CargoHost* host = CGM()) host->OnCargoCenterLoaded(*this, custom.Get("jobs"));
}

JsonValue ZRCargoCenter::SerializeCustom() {
    JsonValue list = JsonValue::MakeList();
    // Index 0 is the spot count, which DeSerializeCustom does not read back. The entries after it
    // must stay at the positions read there.
    list.Add(static_cast<int32_t>(Spawns.size()));
    list.Add(Name);
    list.Add(static_cast<int32_t>(RegularTruck ? 1 : 0));
    list.Add(AvailableTrailers);
    list.Add(ReceiveTrailers);
    list.Add(AvailableCargo);
    list.Add(ReceiveCargo);
    JsonValue custom = JsonValue::MakeDict();
    custom.Set("CargoCenter", list);
    return custom;
}

void ZRCargoCenter::InitJobs(const std::vector<std::shared_ptr<Job>>& jobs, bool parking, bool target) {
    // A second call in the same use is ignored, even with other jobs, until OnEnabled clears the
    // flag.
    if (_initialized) return;
    _initialized = true;
    // Cargo that came to stand here since the centre was enabled (a delivery in the moments
    // before the jobs are placed) goes back to the pool rather than being lost to it.
    ReturnCargo();
    size_t i = 0;
    // Job n belongs to spot n. Jobs beyond the last spot are dropped, and spots beyond the last
    // job are not visited, so they become neither cargo places nor parking spots.
    for (const std::shared_ptr<Job>& job : jobs) {
        if (i >= Spawns.size()) break;
        SceneObject* spot = Spawns[i].Get();
        bool placed = false;
        // A null job, an ID of 0 or a failed placement leaves the spot free. With
        // needEnableParking, spot 0 is held back even from a valid job, which gives EnableParking
        // a spot to draw.
        if (spot && job && job->ID() != 0 && !(i == 0 && needEnableParking))
            placed = job->LightTruck() ? PlaceLight(job, *spot, parking) : PlaceTrailer(job, *spot);
        if (!placed && spot) _parkingSpots.emplace_back(spot);
        ++i;
    }
    // Has to follow the loop, because the zone is placed on one of the spots collected there.
    if (target || needEnableParking) EnableParking();
}

// The record may be null, and then the job keeps its name; a missing host or cargo is what fails
// the placement. Job and yard are changed only after those checks, so false leaves nothing half
// done.
bool ZRCargoCenter::PlaceLight(const std::shared_ptr<Job>& job, SceneObject& spot, bool parking) {
    CargoHost* host = CGM();
    if (!host) return false;
    GameDataProperties* gamedata = host->GetGameData();
    CargoProperties* record = gamedata ? gamedata->GetCargo(job->CargoID()) : nullptr;
    const platform::Transform& at = spot.GetTransform();
    LightCargo* cargo = CargoPlacement::TakeLightCargo(*host, record, at.Position(), at.Rotation());
    if (!cargo) return false;
    if (record && record->TrailerMaterial) RenameFromMaterial(*job, *record->TrailerMaterial);
    // Remove later compares this parent to tell whether the cargo still hangs on the centre.
    cargo->Object()->SetParent(Object());
    // A pooled light cargo may come back with its pickup off: it is on unless a job is running.
    cargo->ActivatePickup(!parking);
    cargo->SetJob(job);
    cargo->SetCargoCenter(this);
    _cargo.emplace_back(cargo);
    return true;
}

// Follows the steps of PlaceLight, but the job's trailer type goes into the request and there is
// no pickup to set.
bool ZRCargoCenter::PlaceTrailer(const std::shared_ptr<Job>& job, SceneObject& spot) {
    CargoHost* host = CGM();
    if (!host) return false;
    GameDataProperties* gamedata = host->GetGameData();
    CargoProperties* record = gamedata ? gamedata->GetCargo(job->CargoID()) : nullptr;
    const platform::Transform& at = spot.GetTransform();
    Trailer* trailer = CargoPlacement::TakeTrailer(*host, job->TrailerType(), record, at.Position(), at.Rotation());
    if (!trailer) return false;
    if (record && record->TrailerMaterial) RenameFromMaterial(*job, *record->TrailerMaterial);
    trailer->Object()->SetParent(Object());
    trailer->SetCargoCenter(this);
    trailer->SetJob(job);
    _cargo.emplace_back(trailer);
    return true;
}

void ZRCargoCenter::ReturnCargo() {
    CargoHost* host = CGM();
    for (const auto& ref : _cargo) {
        CargoBase* cargo = ref.Get();
        if (!cargo) continue;
        // The load is pooled under a key of its own, taken from its Tag, so it has to come off
        // before its carrier is released. A load without a Tag has no key and is only switched
        // off.
        SceneObject* load = cargo->DetachCargo();
        cargo->SetJob(nullptr);
        if (host) {
            if (load) {
                if (Tag* tag = load->GetComponent<Tag>())
                    host->ReleaseCacheObject(KeyedObjectPool::CargoKey(tag->IntValue), load);
                else
                    load->SetActive(false);
            }
            host->ReleaseCacheObject(KeyedObjectPool::TrailerKey(cargo->BaseType()), cargo->Object());
        } else {
            // No pool to go back to: at least nothing stays standing in the yard.
            if (load) load->SetActive(false);
            cargo->Object()->SetActive(false);
        }
        cargo->Reset();
    }
    // Emptied so that the next call cannot release the same cargo twice, and so that InitJobs
    // collects its free spots from scratch.
    _cargo.clear();
    _parkingSpots.clear();
}

void ZRCargoCenter::OnEnabled() {
    _initialized = false;
    ReturnCargo();
    if (SceneObject* effect = ParkingEffect.Get()) effect->SetActive(false);
}

// Only the renderers go off. The spot objects stay, since their transforms still place the cargo
// and the parking zone.
void ZRCargoCenter::OnStarted() {
    for (const auto& ref : Spawns)
        if (SceneObject* spot = ref.Get())
            for (platform::MeshRenderer* marker : spot->GetComponentsInChildren<platform::MeshRenderer>(true))
                marker->SetEnabled(false);
}

void ZRCargoCenter::Add(CargoBase& cargo) {
    cargo.Object()->SetParent(Object());
    // From here on the cargo is treated like placed cargo and goes back with the next ReturnCargo.
    _cargo.emplace_back(&cargo);
}

void ZRCargoCenter::Remove(CargoBase& cargo) {
    // A cargo that already hangs on another object keeps that parent. The erase below also sweeps
    // out Refs that have gone empty.
    if (cargo.Object()->Parent() == Object()) cargo.Object()->SetParent(nullptr);
    std::erase_if(_cargo, [&cargo](const platform::Ref<CargoBase>& c) { return c.Get() == &cargo || !c; });
}

void ZRCargoCenter::ActivatePickup(bool activate) {
    for (const auto& ref : _cargo)
        if (auto* light = dynamic_cast<LightCargo*>(ref.Get())) light->ActivatePickup(activate);
}

void ZRCargoCenter::EnableParking() {
    SceneObject* effect = ParkingEffect.Get();
    // Spots whose object is gone are dropped before the draw, so the pick can be dereferenced.
    // With no spot left the zone stays as it was.
    std::erase_if(_parkingSpots, [](const platform::Ref<SceneObject>& s) { return !s; });
    if (_parkingSpots.empty() || !effect) return;
    int pick = platform::Random::Shared().RangeInt(0, static_cast<int>(_parkingSpots.size()));
    const platform::Transform& at = _parkingSpots[pick]->GetTransform();
    // Moved before it is switched on, so the trigger does not come alive at its former place.
    effect->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    effect->SetActive(true);
    // Colliders counted at an earlier place must not linger: the helper reports an arrival only
    // from a count of 0.
    if (ParkingHelper* zone = Parking()) zone->Reset();
}

bool ZRCargoCenter::IsParkingEnabled() const {
    SceneObject* effect = ParkingEffect.Get();
    return effect && effect->ActiveSelf();
}

void ZRCargoCenter::RemoveParking() {
    // With cargo still inside, the helper's OnDisabled reports it as having left.
    if (SceneObject* effect = ParkingEffect.Get()) effect->SetActive(false);
}

void ZRCargoCenter::StartParking(CargoBase& cargo) { platform::Log::Info("Start Parking: " + cargo.Object()->Name()); }

void ZRCargoCenter::StopParking(CargoBase& cargo) { platform::Log::Info("Stop Parking: " + cargo.Object()->Name()); }

ParkingHelper* ZRCargoCenter::Parking() {
    // Found once and kept; the search is repeated only while the Ref is empty.
    if (!_ph)
        if (SceneObject* effect = ParkingEffect.Get()) _ph = effect->GetComponent<ParkingHelper>();
    return _ph.Get();
}

std::vector<CargoBase*> ZRCargoCenter::Cargo() const {
    std::vector<CargoBase*> out;
    for (const auto& ref : _cargo)
        if (ref) out.push_back(ref.Get());
    return out;
}

std::vector<SceneObject*> ZRCargoCenter::ParkingSpots() const {
    std::vector<SceneObject*> out;
    for (const auto& ref : _parkingSpots)
        if (ref) out.push_back(ref.Get());
    return out;
}
