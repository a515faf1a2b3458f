/*
 * Keeps a list of emitted cars with their expiry times; a frame adds at most one car and drops at
 * most one expired entry. The next spawn time moves on only when a car is emitted, so a full list
 * or a missing spawn point postpones the spawn to the first frame that allows it.
 */
#include "traffic/TrafficSpawn.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "traffic/TrafficLogic.h"

void TrafficSpawn::OnStarted() {
    _nextSpawnTime = platform::FrameTime::RealNow() + platform::Random::Shared().Range(MinSpawnInterval, MaxSpawnInterval);
}

void TrafficSpawn::OnFrame() {
    const double now = platform::FrameTime::RealNow();
    platform::SceneObject* point = SpawnPoint.Get();
    // Entries count, not living cars: one whose car is gone holds its place until RemoveVehicle or
    // its expiry drops it.
    if (now > _nextSpawnTime && static_cast<int>(_vehicleLifeTime.size()) < MaxVehicles && point && !Vehicles.empty()) {
        platform::Random& random = platform::Random::Shared();
        _nextSpawnTime = now + random.Range(MinSpawnInterval, MaxSpawnInterval);
        const platform::Prefab& prefab = Vehicles[random.RangeInt(0, static_cast<int>(Vehicles.size()))];
        const platform::Transform& at = point->GetTransform();
        platform::SceneObject* car = platform::Instantiate(prefab, *Object()->OwnerScene(), nullptr, at.Position(), at.Rotation());
        _vehicleLifeTime.push_back({car, car, now + MaxLifeTime});
        if (TrafficLogic* logic = car->GetComponent<TrafficLogic>()) logic->SetSpawn(this);
        else car->Destroy();  // not a traffic car: its place is held until it expires
    }
    // One expired car a frame; a car already gone destroys nothing.
    auto expired = std::find_if(_vehicleLifeTime.begin(), _vehicleLifeTime.end(), [now](const Entry& e) { return e.expiry < now; });
    if (expired == _vehicleLifeTime.end()) return;
    platform::SceneObject* car = expired->car.Get();
    // Erased before Destroy, so a RemoveVehicle call for this car finds nothing left to erase.
    _vehicleLifeTime.erase(expired);
    if (car) car->Destroy();
}

void TrafficSpawn::RemoveVehicle(const platform::SceneObject* car) {
    auto it = std::find_if(_vehicleLifeTime.begin(), _vehicleLifeTime.end(), [car](const Entry& e) { return e.id == car; });
    if (it != _vehicleLifeTime.end()) _vehicleLifeTime.erase(it);
}
