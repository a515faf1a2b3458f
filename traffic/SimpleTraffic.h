#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RayHit.h"
#include "traffic/TurnDirection.h"

class TrafficWaypoint;

namespace platform {
class AudioSource;
class Material;
class MeshRenderer;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

// One pooled street-traffic car. Not a vehicle model: each physics step it drives its kinematic
// body along its heading at the speed it wants, snaps onto the ground and turns toward the next
// waypoint. It follows the waypoint graph (a random choice at forks), keeps to each lane's speed
// limit, brakes in bands when its forward rays see something, gives way to cars approaching
// waypoints that have right of way, halts at red lights and at the end of the road, and breaks
// a standstill with another car by a random priority. It blinks, lights its brake lamps and
// sets its engine sound. The pool activates it and retires it; it retires itself where the road
// ends, once nobody sees it.
class SimpleTraffic : public platform::Component {
public:
    enum BrakeType { kBrakeNone = 0, kBrakeRedLight = 1, kBrakePriorityNext = 2, kBrakePriorityForward = 3,
                     kBrakePedestrians = 4, kBrakeRoadEnd = 5 };
    static constexpr int kPriorityUnset = INT_MAX;
    // A car that waits at the end of the road this long goes back to the pool even when seen.
    static constexpr float kRoadEndWait = 15;

    // Parts of the car's own tree.
    std::vector<platform::Transform*> Wheels;
    float WheelRadius = 0.25f;
    float MaxSpeed = 0;
    float BaseVolume = 0.2f;
    float BasePitch = 1;
    float GroundOffset = 1;
    platform::LayerMask Ground = 0;
    platform::LayerMask Traffic = 0;
    platform::Transform* RaycastOrigin = nullptr;
    platform::Transform* Raycast1 = nullptr;
    platform::Transform* Raycast2 = nullptr;
    float TravelDistance = 0;
    int Priority = kPriorityUnset;
    platform::Ref<platform::MeshRenderer> Body;
    int BodyColorSlot = 1;
    platform::Ref<platform::MeshRenderer> BrakeLight, TurnLeftLight, TurnRightLight;

    // Called by the pool when the car is retired: forgets its waypoints and leaves their registry.
    void Reset();
    void Resume();
    void Suspend();
    void SetVisible(bool visible) { _visible = visible; }
    bool Visible() const { return _visible; }
    // Whether the next or the following waypoint lies at or under that transform.
    bool IsDepending(const platform::Transform& transform) const;
    // This car must give way to the other: the other heads for a waypoint that has right of way
    // over the one this car heads for.
    bool Depends(const SimpleTraffic* other) const;

    // Up to 101 draws of the waypoint's random next until one is usable; none when the draws give
    // out or only lead to waypoints traffic never uses.
    static TrafficWaypoint* GetNextWaypoint(TrafficWaypoint* waypoint);
    static float GetTimeToImpact(float speed, float distance);
    // The object owning the rigid body above a transform (the topmost object when none has one).
    static platform::SceneObject* RigidBodyOwner(platform::Transform* transform);

    // The speed after braking this step to stand still when timeToImpact runs out.
    float StopVehicleImpact(float timeToImpact, int brakeType);
    // Brakes to stand `distance` metres further on; held there (0) once it is reached.
    float HoldBefore(float distance, int brakeType);
    // A speed cap in m/s from red lights, right of way, the road's end and pedestrians; -1 for none.
    float UpdateTrafficObstacles();
    void UpdateNextWaypoint(TrafficWaypoint* waypoint);

    TrafficWaypoint* Next() const { return _next.Get(); }
    TrafficWaypoint* Forward() const { return _forward.Get(); }
    TrafficWaypoint* Last() const { return _last.Get(); }
    float Speed() const { return _speed; }
    float DesiredSpeed() const { return _desiredSpeed; }
    float SpeedLimit() const { return _speedLimit; }
    int BrakeType() const { return _brakeType; }
    bool ForcedDrive() const { return _forced_drive; }
    TurnDirection Turn() const { return _turn; }
    bool AtRoadEnd() const { return _roadEnd; }
    // What the forward rays saw at the last cast, or none.
    const platform::RayHit* Obstacle() const { return _hit ? &_lastHit : nullptr; }
    // Game time since which the car has stood still (negative while it moves).
    double StoppedSince() const { return _stoppedSince; }

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    void ArriveAt(TrafficWaypoint* waypoint);
    void LeaveRegistry();
    void SnapToGround();
    void CastForObstacles();
    void ReactToHit();
    bool HasRightOfWayTraffic(TrafficWaypoint* waypoint);
    // Whether this car gives way at its next or following waypoint to cars heading for waypoint.
    bool WaitsFor(const TrafficWaypoint* waypoint) const;
    // Another car heads for target from another waypoint than `from` and is nearer to it.
    bool MergingAhead(TrafficWaypoint* target, const TrafficWaypoint* from);
    void CheckRoadEnd();
    void SpinWheels(float dt);
    void UpdateSound(float previousSpeed);
    void Steer(const platform::Vec3& forward, const platform::Vec3& toNext, float dt);
    void UpdateLamps(float previousSpeed);
    void SetLamp(const std::shared_ptr<platform::Material>& lamp, float intensity);
    void RetireSelf();

    platform::Transform* _transf = nullptr;
    platform::RigidBody* _body = nullptr;
    platform::AudioSource* _audio = nullptr;
    platform::Ref<TrafficWaypoint> _next, _forward, _last;
    float _totalDistance = 0;
    float _speedLimit = 0;
    float _trafficCheckDistance = 0;
    float _speed = 0;
    float _distance = 0;
    float _fwddistance = 0;
    float _desiredSpeed = 0;
    bool _forced_drive = false;
    float _brakeAmount = -1;
    int _brakeType = kBrakeNone;
    bool _visible = false;
    double _nextRay = 0;
    platform::RayHit _lastHit;
    platform::RayHit _groundHit;
    bool _hit = false;
    std::shared_ptr<platform::Material> _brakeMat, _turnLeftMat, _turnRightMat;
    float _brakeIntensity = 0, _turnIntensity = 0;
    double _turnBlinkTime = 0;
    TurnDirection _turn = TurnDirection::None;
    // The road ends after the next waypoint: the car stops there and waits for the road to go on.
    bool _roadEnd = false;
    double _roadEndSince = 0;
    double _nextRoadCheck = 0;
    double _stoppedSince = -1;
    bool _grounded = false;
    float _sinceGroundCast = 0;
};
