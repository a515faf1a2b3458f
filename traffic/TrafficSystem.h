#pragma once
#include <memory>
#include <vector>

#include "ZR/ZRTrafficRelease.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Bounds.h"

class SimpleTraffic;
class TrafficWaypoint;
class TrafficWalkGuard;

namespace platform {
class Material;
class SceneObject;
class Transform;
}  // namespace platform

// The street traffic the player meets: a fixed pool of pre-built cars that are only ever
// activated and deactivated. Every TickInterval it walks the waypoint graph on from the waypoint
// the player's truck last passed, collects spawn points far enough along the road, out of every
// camera's sight and clear of other cars, and starts pooled cars there; every 0.5 s it retires
// one car that fell far behind, once no camera sees it.
//
// It lives in the street-traffic scene, which the driving scene loads on top of itself when the
// player's traffic option is on; without it there is no traffic and callers check Instance().
class TrafficSystem : public platform::Component, public ZRTrafficRelease {
public:
    static constexpr float kFirstTick = 2;
    static constexpr float kRemoveInterval = 0.5f;
    // Spawn clearance: from running cars (squared 64) and from the player's vehicle (squared 100).
    static constexpr float kCarClearanceSq = 64;
    static constexpr float kPlayerClearanceSq = 100;
    // The single-chain shortcut of the walk for a hidden waypoint close by.
    static constexpr float kNearHidden = 16;

    std::vector<platform::Ref<platform::SceneObject>> Vehicles;
    int VehicleLimit = 5;
    float TickInterval = 2;
    float SpawnDistance = 50;
    // Road distance along a branch from one spawn point of a walk to the next.
    float SpawnSpacing = 30;
    bool CheckSpawnRay = false;
    platform::LayerMask SpawnOcclusionMask = 0;
    float RemoveDistance = 140;
    float RemoveOtherDirection = -90;
    std::vector<std::shared_ptr<platform::Material>> BodyColors;
    // What a car takes up, around its origin, for the sight test of a spawn point; and its layer.
    platform::Bounds CarBounds = platform::Bounds::FromCenterSize(platform::Vec3(0, 0.7f, 0), platform::Vec3(2, 1.6f, 4.8f));
    int CarLayer = 0;
    // A car that has stood still this long, out of every camera's sight, goes back to the pool.
    float StuckTime = 40;

    static TrafficSystem* Instance() { return _instance.Get(); }

    platform::Transform* PlayerVehicle();
    void Clear();
    void ReleaseCell(platform::Transform& cell) override;
    void RemoveRunning(platform::SceneObject* car);
    void Suspend();
    void Resume();
    const std::vector<platform::Transform*>& FindSpawns(TrafficWaypoint* start, platform::Transform& player, float distance);
    bool IsSafeSpawn(platform::Transform& spawn);
    // Whether a car at the spawn point would be seen: by a camera that draws cars, or, without
    // a renderer, along a clear line to the player.
    bool IsPlayerVisible(platform::Transform& player, platform::Transform& spawn);
    static float CalcSimpleDistance(const platform::Vec3& a, const platform::Vec3& b);

    const std::vector<platform::Ref<platform::SceneObject>>& Running() const { return _running; }
    const std::vector<platform::Ref<platform::SceneObject>>& Available() const { return _available; }
    // Cars retired for standing still too long (a jam the cars could not clear themselves).
    int StuckRetired() const { return _stuckRetired; }
    // Spawn ticks so far.
    int TickCount() const { return _ticks; }

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void OnSpawnTimer();
    void Spawn(platform::Transform& at, platform::SceneObject* car);
    void Walk(TrafficWaypoint* w, platform::Transform& player, float distance, TrafficWalkGuard& guard, float nextSpawn);
    void AddSpawn(TrafficWaypoint* w, platform::Transform& player, bool oppositeHidden);
    void RetireOne();
    void RemoveAll(bool (*match)(SimpleTraffic&, platform::Transform*), platform::Transform* cell);

    std::vector<platform::Ref<platform::SceneObject>> _available;
    std::vector<platform::Ref<platform::SceneObject>> _running;
    std::vector<platform::Transform*> _spawns;
    std::vector<platform::SceneObject*> _tempList;
    platform::Ref<platform::SceneObject> _vehicle;
    platform::TimerHandle _spawnTimer;
    int _freeVehicles = 0;
    double _nextRemove = 0;
    int _stuckRetired = 0;
    int _ticks = 0;
    bool _walkingBehind = false;
    static inline platform::Ref<TrafficSystem> _instance;
};
