#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// Emits fully simulated traffic cars at one point: a random one of its templates at random
// intervals, at most MaxVehicles at a time, each destroyed when its lifetime is over. Times run
// on the real clock.
class TrafficSpawn : public platform::Component {
public:
    std::vector<platform::Prefab> Vehicles;
    platform::Ref<platform::SceneObject> SpawnPoint;
    int MaxVehicles = 5;
    float MinSpawnInterval = 10;
    float MaxSpawnInterval = 20;
    float MaxLifeTime = 120;

    struct Entry {
        platform::Ref<platform::SceneObject> car;  // empty once the car is gone
        const void* id;                            // which car it was, never followed
        double expiry;                             // real seconds
    };

    // Forgets a car (it is being destroyed).
    void RemoveVehicle(const platform::SceneObject* car);
    // The cars emitted and not yet forgotten, oldest first.
    const std::vector<Entry>& Emitted() const { return _vehicleLifeTime; }

    void OnStarted() override;
    void OnFrame() override;

private:
    double _nextSpawnTime = 0;
    std::vector<Entry> _vehicleLifeTime;
};
