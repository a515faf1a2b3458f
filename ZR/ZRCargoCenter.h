#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRAsset.h"
#include "platform/core/Ref.h"

class CargoBase;
class CargoHost;
class Job;
class ParkingHelper;
namespace platform {
class SceneObject;
}

// A cargo centre placed in a cargo cell. It reads its own data from the map record and hands the
// record's job data to the driving-scene manager; once the manager has built the centre's jobs
// it places each job's trailer (with its load) or light cargo on the spawn spots, taking them
// from the manager's object pool. Spots left free are parking spots; the parking zone stands on
// one of them. Each time the pooled asset is put to use again, the cargo it held goes back to
// the pool.
class ZRCargoCenter : public ZRAsset {
public:
    // Template: spawn spots in order, and the parking zone (effect and trigger, with a
    // ParkingHelper); set by the template's builder.
    std::vector<platform::Ref<platform::SceneObject>> Spawns;
    platform::Ref<platform::SceneObject> ParkingEffect;
    // When set, the first spot never gets a job and the zone is switched on after placement.
    bool needEnableParking = false;

    // From the map data. TrailerType and CargoType bit sets.
    std::string Name;
    bool RegularTruck = true;
    int32_t AvailableTrailers = 0;
    int32_t ReceiveTrailers = 0;
    int32_t AvailableCargo = 0;
    int32_t ReceiveCargo = 0;

    // Makes the game's cargo-centre asset templates carry this component (call before the world
    // manager builds its asset templates).
    static void UseForCargoCentreTemplates();

    // {"CargoCenter": [spawn count, name, regular truck 1/0, trailer bits available, received,
    // cargo bits available, received], "jobs": [...]}. A short or mistyped list reads the
    // defaults for what it lacks. Cells made live only to be drawn hand nothing to the manager.
    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;

    // Places the jobs on the spots, once per use. parking: the player has a job in progress (the
    // pickups stay off); target: this centre is that job's destination (the zone comes on).
    void InitJobs(const std::vector<std::shared_ptr<Job>>& jobs, bool parking, bool target);
    bool Initialized() const { return _initialized; }

    // A delivered cargo that stays standing here, and a cargo the player takes away.
    void Add(CargoBase& cargo);
    void Remove(CargoBase& cargo);
    // Switches the pickup zones of the light cargo standing here.
    void ActivatePickup(bool activate);

    void EnableParking();
    bool IsParkingEnabled() const;
    void RemoveParking();
    void StartParking(CargoBase& cargo);
    void StopParking(CargoBase& cargo);
    ParkingHelper* Parking();

    // Read-outs of the current use.
    std::vector<CargoBase*> Cargo() const;
    std::vector<platform::SceneObject*> ParkingSpots() const;

    CargoHost* CGM() const;

    void OnEnabled() override;
    void OnStarted() override;

private:
    void ReturnCargo();
    // Places the job's cargo on the spot; false leaves the spot free.
    bool PlaceLight(const std::shared_ptr<Job>& job, platform::SceneObject& spot, bool parking);
    bool PlaceTrailer(const std::shared_ptr<Job>& job, platform::SceneObject& spot);

    bool _initialized = false;
    std::vector<platform::Ref<CargoBase>> _cargo;
    std::vector<platform::Ref<platform::SceneObject>> _parkingSpots;
    platform::Ref<ParkingHelper> _ph;
};
