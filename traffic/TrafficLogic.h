#pragma once
#include <climits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/CarControlStub.h"

class TrafficSpawn;
class TrafficWaypoint;

namespace platform {
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace platform

// A fully simulated traffic car: engine, gearbox, tyres and suspension of the vehicle-physics
// model, with this driver working throttle, brake and steering through the input hook. It follows
// the waypoint graph, keeps to the limits, gives way to physics cars on waypoints that have right
// of way, stops at red lights and for pedestrians, and brakes for what its rays see ahead.
class TrafficLogic : public platform::VehicleController {
public:
    static constexpr int kPriorityUnset = INT_MAX;

    float AccelerationTime = 8;
    float LightBrakeTime = 5;
    float StrongBrakeTime = 2;
    platform::LayerMask Layer = platform::kAllLayers;
    float HitDetectionOffset = 2;
    // Part of the car's own tree; the car's own transform when unset.
    platform::Transform* RaycastOrigin = nullptr;
    float TravelDistance = 0;
    int Priority = kPriorityUnset;
    std::vector<platform::Ref<platform::SceneObject>> Suspendables;
    float TrafficCheckDistance = 25;

    float Speed() const { return _speed; }  // km/h
    float Distance() const { return _distance; }
    const CarControlStub& Control() const { return _control; }
    TrafficWaypoint* Next() const { return _next.Get(); }
    TrafficWaypoint* Forward() const { return _forward.Get(); }
    float SpeedLimit() const { return _speedLimit; }
    bool ForcedDrive() const { return _forced_drive; }
    TrafficSpawn* Spawn() const { return _spawn.Get(); }

    // Red light, right of way and pedestrians: true when it took over the inputs.
    bool CheckTrafficObstacles();
    void StopVehicleTime(float brakeTime);
    void StopVehicleImpact(float timeToImpact);
    static float GetTimeToImpact(float speed, float distance);
    // This car must give way to the other: the other heads for a waypoint that has right of way
    // over the one this car heads for.
    bool Depends(const TrafficLogic* other) const;
    // The angle from a to b on the ground plane, in degrees, negative when b lies to the left.
    static float SidedAngle(const platform::Vec3& a, const platform::Vec3& b);
    void UpdateSpeed();
    void UpdateNextWaypoint(TrafficWaypoint* waypoint);
    // Forgets its waypoints and leaves their registry.
    void Reset();
    void Suspend();
    void Resume();
    void SetSpawn(TrafficSpawn* spawn);

    void GetInput(platform::VehicleInput& input) override;
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnDestroyed() override;

private:
    void Drive();
    // On from _next to the waypoint after it (or off the road when there is none).
    void MoveOn();
    void Reach(TrafficWaypoint* waypoint);
    float TargetSpeed() const;
    void LoseTheRoad();
    bool WaitsFor(const TrafficWaypoint* waypoint) const;
    bool HasRightOfWayTraffic();

    platform::Ref<TrafficWaypoint> _next, _forward;
    CarControlStub _control;
    CarControlStub _lastControl;
    float _speed = 0;
    float _distance = 0;
    float _totalDistance = 0;
    platform::Ref<TrafficSpawn> _spawn;
    float _speedLimit = 0;
    bool _forced_drive = false;
    platform::Transform* _transf = nullptr;
    std::vector<platform::Ref<platform::AudioSource>> _audioState;
};
