/*
 * Turns waypoints, limits and ray hits into steering and pedal values for one simulated car. Each
 * physics step Drive steers for _next, lets CheckTrafficObstacles apply the traffic rules and, if
 * none took over, sets the pedals from the speed limit and the obstacle ahead. The result stays in
 * _control, from which GetInput feeds the vehicle model. Trigger contacts move _next and _forward
 * along the graph, and each change of _next also updates the waypoints' lists of registered cars,
 * which other cars read to decide who gives way.
 */
#include "traffic/TrafficLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/vehicle/Axle.h"
#include "traffic/RightOfWay.h"
#include "traffic/SimpleTraffic.h"
#include "traffic/TrafficSpawn.h"
#include "traffic/TrafficWaypoint.h"

using platform::Vec3;

namespace {

constexpr float kNoSteerAngle = 3;      // degrees
constexpr float kStopLineHold = 0.7f;   // m
constexpr float kStuckSpeed = 0.1f;     // m/s
// Throttle used to break a standstill between two cars.
constexpr float kCreep = 0.25f;
constexpr float kPulledUp = 1.5f;       // m to an obstacle: full brake
constexpr float kLimitBlend = 50;       // m², the squared distance over which limits blend
constexpr float kPassedAngle = 100;     // degrees off the heading, and
constexpr float kPassedDistance = 12;   // m: a waypoint left beside or behind
constexpr float kEasing = 2;            // m/s², slowing for a lower limit ahead
constexpr float kTurnSlowing = 0.5f;    // share of the speed given up at full lock

}  // namespace

void TrafficLogic::OnStarted() {
    VehicleController::OnStarted();
    _control = CarControlStub();
    _lastControl = CarControlStub();
    if (!RaycastOrigin) RaycastOrigin = &GetTransform();
    Priority = kPriorityUnset;
    // Full lock in degrees. Drive divides the heading error by it and steers straight when it is
    // zero or less.
    if (const platform::Axle* front = FrontAxle()) _control.steerMax = front->maxSteerAngle;
    _transf = &GetTransform();
    ResetMotion();
}

// ---------------------------------------------------------------------------------------------
// The road

void TrafficLogic::OnTriggerBegin(platform::Collider& other) {
    TrafficWaypoint* waypoint = other.Object()->GetComponent<TrafficWaypoint>();
    if (!waypoint || !_transf) return;
    // Waypoints facing against the car belong to another direction of travel and are ignored.
    if (glm::dot(_transf->Forward(), waypoint->Transf().Forward()) <= 0) return;
    // A car without a road adopts the first waypoint it touches. Its priority is drawn only once,
    // so a car that lost the road and finds it again keeps its number.
    if (!_next) {
        if (Priority == kPriorityUnset) Priority = platform::Random::Shared().RangeInt(0, kPriorityUnset);
        _next = waypoint;
        waypoint->AddPriorityVehicle(this);
    }
    // Also runs for a waypoint adopted just above: unless that one is on stop, the car heads
    // straight on for its successor.
    Reach(waypoint);
}

// Still on the waypoint when its light turns green.
void TrafficLogic::OnTriggerStay(platform::Collider& other) {
    if (_next && _transf)
        if (TrafficWaypoint* waypoint = other.Object()->GetComponent<TrafficWaypoint>()) Reach(waypoint);
}

// Only the waypoint the car is heading for counts; touching any other changes nothing.
void TrafficLogic::Reach(TrafficWaypoint* waypoint) {
    // A car rolling onto a red waypoint has not passed it.
    if (waypoint == _next.Get() && !waypoint->Stop()) MoveOn();
}

void TrafficLogic::MoveOn() {
    // The successor picked in advance wins, so the car takes the branch TargetSpeed has already
    // slowed down for. _next is asked only when none was picked.
    TrafficWaypoint* w = _forward ? _forward.Get() : _next->GetNextWaypoint();
    if (w) {
        // Must be set before UpdateNextWaypoint, which blends the new limit with the one of
        // _forward.
        _forward = w->GetNextWaypoint();
        UpdateNextWaypoint(w);
    } else {
        LoseTheRoad();
    }
}

void TrafficLogic::UpdateNextWaypoint(TrafficWaypoint* waypoint) {
    // Leaving the old list before joining the new one keeps the car registered only where it is
    // heading.
    if (TrafficWaypoint* old = _next.Get()) old->RemovePriorityVehicle(this);
    if (waypoint) waypoint->AddPriorityVehicle(this);
    // Adds the leg just finished, measured as a straight line when it began, before the new leg's
    // length overwrites it.
    TravelDistance += _totalDistance;
    _next = waypoint;
    if (!waypoint || !_transf) return;
    _totalDistance = glm::length(waypoint->Transf().Position() - _transf->Position());
    TrafficWaypoint* fwd = _forward.Get();
    const Vec3 toForward = fwd ? fwd->Transf().Position() - _transf->Position() : Vec3(0);
    const float d2 = glm::dot(toForward, toForward);
    // Close to a slower waypoint the limit already drops. With 50 here, 30 after it and that one 5
    // m away, d2 is 25, the blend 0.5 and the limit 40. From about 7 m on, the full 50 applies.
    if (fwd && fwd->SpeedLimit < waypoint->SpeedLimit && d2 < kLimitBlend)
        _speedLimit = platform::Lerp(fwd->SpeedLimit, waypoint->SpeedLimit, d2 / kLimitBlend);
    else
        _speedLimit = waypoint->SpeedLimit;
}

// Off the road the car stops following it; its inputs stay as they were.
void TrafficLogic::LoseTheRoad() {
    if (TrafficWaypoint* old = _next.Get()) old->RemovePriorityVehicle(this);
    _next.Reset();
}

void TrafficLogic::Reset() {
    LoseTheRoad();
    _forward.Reset();
}

bool TrafficLogic::Depends(const TrafficLogic* other) const {
    TrafficWaypoint* next = _next.Get();
    if (!next || !other) return false;
    for (const auto& p : next->AdditionalPriorities)
        if (TrafficWaypoint* w = p.Get())
            for (const auto& car : w->Vehicles())
                if (car.Get() == other) return true;
    return false;
}

// The reverse view of Depends: lets HasRightOfWayTraffic recognise a car that is itself waiting
// for this car's waypoint.
bool TrafficLogic::WaitsFor(const TrafficWaypoint* waypoint) const {
    if (const TrafficWaypoint* next = _next.Get())
        for (const auto& p : next->AdditionalPriorities)
            if (p.Get() == waypoint) return true;
    return false;
}

// Needs a valid _next, which CheckTrafficObstacles makes sure of before calling.
bool TrafficLogic::HasRightOfWayTraffic() {
    const TrafficWaypoint* mine = _next.Get();
    return MustGiveWay(
        *this, *mine, [](TrafficWaypoint& w) -> const auto& { return w.Vehicles(); },
        [mine](const TrafficLogic& other) { return other.WaitsFor(mine); });
}

// ---------------------------------------------------------------------------------------------
// Driving

void TrafficLogic::OnPhysicsStep() {
    // Runs before the base step so that _control is up to date when the vehicle model takes its
    // turn.
    if (_next && _transf) Drive();
    VehicleController::OnPhysicsStep();
}

void TrafficLogic::Drive() {
    const float ds = GetDrivetrain().ForwardSpeed();
    // From m/s to km/h, rounded to one decimal: 10.04 m/s becomes 36.1.
    _speed = std::round(ds * 3.6f * 10.0f) / 10.0f;
    // Looks two seconds ahead, within 5 to 30 m: at 36 km/h that is 20 m, and from 54 km/h on it
    // stays at 30 m.
    TrafficCheckDistance = std::clamp(_speed / 3.6f * 2, 5.0f, 30.0f);
    const Vec3 f = _transf->Forward();
    const Vec3 origin = RaycastOrigin ? RaycastOrigin->Position() : _transf->Position();
    const Vec3 d = _next->Transf().Position() - origin;
    _distance = glm::length(d);

    const float alpha = SidedAngle(f, d);
    // Swung wide past a waypoint it could not turn onto: it counts as reached.
    if (std::abs(alpha) > kPassedAngle && _distance < kPassedDistance) {
        MoveOn();
        // MoveOn clears _next where the road ends, and everything below needs it.
        if (!_next) return;
    }
    // The dead band keeps the wheels from twitching around straight ahead, and the second test
    // guards the division below.
    if (std::abs(alpha) < kNoSteerAngle || _control.steerMax <= 0) {
        _control.steerInput = 0;
    } else {
        // The heading error as a share of full lock: 15 degrees to the left with a lock of 30
        // gives -0.5.
        const float steer = platform::Lerp(0, 1, std::abs(alpha) / _control.steerMax);
        _control.steerInput = std::clamp(alpha < 0 ? -steer : steer, -1.0f, 1.0f);
    }
    // When a traffic rule has set the pedals, speed control and rays are skipped for this step;
    // the steering above still applies.
    if (CheckTrafficObstacles()) return;

    UpdateSpeed();
    platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
    platform::RayHit hit;
    platform::QueryFilter filter;
    filter.layers = Layer;
    bool seen = world && world->Raycast(origin, f, TrafficCheckDistance, hit, filter);
    // The second ray points at the waypoint and finds what stands in a bend, where the heading
    // points past it.
    if (!seen && world) seen = world->Raycast(origin, d, TrafficCheckDistance, hit, filter);
    platform::SceneObject* mine = Object();
    const bool self = seen && hit.collider && (hit.collider->Object() == mine || hit.collider->Object()->IsChildOf(mine));
    // With a free road, or a hit on the car's own tree, the pedals from UpdateSpeed stand and a
    // forced start ends.
    if (!seen || self) {
        _forced_drive = false;
    } else {
        platform::SceneObject* owner = SimpleTraffic::RigidBodyOwner(&hit.collider->GetTransform());
        platform::RigidBody* body = owner ? owner->GetComponent<platform::RigidBody>() : nullptr;
        // With a hit at 3.2 m and the default offset of 2 the gap is 1.2 m, already below
        // kPulledUp.
        const float gap = hit.distance - HitDetectionOffset;
        if (gap < kPulledUp) {
            _control.motorInput = 0;
            _control.brakeInput = 1;
        } else if (body) {
            const Vec3 t = owner->GetTransform().Forward();
            const float beta = platform::Angle(f, t);
            const float v = glm::length(body->Velocity());
            float closing = glm::length(f * (_speed / 3.6f) - t * v);
            if (beta < 90) closing -= v;
            const float impact = closing <= 0 ? 10000 : gap <= 0 ? 0 : gap / closing;
            // Seconds to impact limit the throttle and set the brake. At 1.0 s the throttle may
            // reach 0.6 and the brake is at 0.5; from 1.5 s on neither is affected, and at 0.4 s
            // or less the throttle is zero and the brake full.
            _control.motorInput = std::min(platform::Lerp(0, 1, impact - 0.4f), _control.motorInput);
            _control.brakeInput = platform::Lerp(1, 0, impact - 0.5f);
        }
        // Blocked and (nearly) standing: nothing to press, unless a standstill must be broken.
        if (_speed < 2) _control.brakeInput = _control.motorInput = 0;
        if (_forced_drive) {
            _control.motorInput = kCreep;
            _control.brakeInput = 0;
        } else if (std::abs(ds) < kStuckSpeed && body && glm::dot(body->Velocity(), body->Velocity()) < kStuckSpeed) {
            TrafficLogic* other = owner->GetComponent<TrafficLogic>();
            // The car goes if the other must give way to it or has the lower number: a car with 9
            // moves when blocked by one with 5, but not the other way round.
            if (other && other != this && (other->Depends(this) || other->Priority < Priority)) {
                _control.motorInput = kCreep;
                _control.brakeInput = 0;
                // Keeps the creep going once the car rolls and the standstill test no longer
                // holds, until the rays find the road free.
                _forced_drive = true;
            }
        }
    }
    _control.brakeInput = platform::Clamp01(_control.brakeInput);
    _control.motorInput = platform::Clamp01(_control.motorInput);
}

bool TrafficLogic::CheckTrafficObstacles() {
    TrafficWaypoint* next = _next.Get();
    if (!next) return false;
    // Right of way is checked first, then the stop flag, then pedestrians; the first that applies
    // sets the pedals.
    if (HasRightOfWayTraffic()) {
        StopVehicleTime(StrongBrakeTime);
        return true;
    }
    if (next->Stop()) {
        StopVehicleImpact(GetTimeToImpact(_speed / 3.6f, _distance));
        if (_speed < 1) _control.brakeInput = 0;
        // At the line the body itself is stopped, so the car holds its place with both pedals
        // released.
        if (_distance < kStopLineHold) {
            if (platform::RigidBody* body = Body()) {
                body->SetVelocity(Vec3(0));
                body->SetAngularVelocity(Vec3(0));
            }
            _control.motorInput = _control.brakeInput = 0;
        }
        return true;
    }
    if (next->Characters().empty()) {
        // With a single way on, the car approaches a stop or pedestrians one waypoint ahead at
        // half the limit, 25 instead of 50. This replaces the limit set in UpdateNextWaypoint; at
        // a fork that one stays.
        if (next->DestinationCount() == 1) {
            TrafficWaypoint* after = next->DestinationAt(0);
            const bool slow = after && (after->Stop() || !after->Characters().empty());
            _speedLimit = next->SpeedLimit * (slow ? 0.5f : 1.0f);
        }
        return false;
    }
    StopVehicleImpact(GetTimeToImpact(_speed / 3.6f, _distance));
    return true;
}

// Toward the limit; slower where the next waypoint but one has a lower limit (in time to reach it
// at that speed, braking gently) and in sharp turns, which a real car cannot take at full speed.
float TrafficLogic::TargetSpeed() const {
    float target = _speedLimit;
    if (TrafficWaypoint* fwd = _forward.Get(); fwd && _transf && fwd->SpeedLimit >= 0 && fwd->SpeedLimit < target) {
        const float v = fwd->SpeedLimit / 3.6f;
        const float d = glm::length(fwd->Transf().Position() - _transf->Position());
        // From v² + 2ad: 25 m before a limit of 30 km/h (8.33 m/s) the root of 69.4 + 100 is 13.0
        // m/s, so about 47 km/h is still allowed.
        target = std::min(target, std::sqrt(v * v + 2 * kEasing * d) * 3.6f);
    }
    // Full lock halves the target and half lock leaves three quarters of it.
    return target * (1 - kTurnSlowing * std::abs(_control.steerInput));
}

// The pedals build up from step to step in _control. With a target of 50, throttle grows below 50,
// the brake grows above 60, and in between both fade out, which keeps the car from switching
// between pedals around the target.
void TrafficLogic::UpdateSpeed() {
    const float dt = platform::FrameTime::Delta();
    const float limit = TargetSpeed();
    if (_speed < limit) {
        _control.motorInput += dt / AccelerationTime;
        _control.brakeInput = 0;
    } else if (_speed > limit * 1.2f) {
        _control.motorInput = 0;
        _control.brakeInput += dt / StrongBrakeTime;
    } else {
        _control.brakeInput -= dt / LightBrakeTime;
        _control.motorInput -= dt / LightBrakeTime;
    }
    _control.brakeInput = platform::Clamp01(_control.brakeInput);
    _control.motorInput = platform::Clamp01(_control.motorInput);
}

// Adds to the brake already applied: with a brakeTime of 2 a released brake is fully on after two
// seconds. Must not be called with zero.
void TrafficLogic::StopVehicleTime(float brakeTime) {
    _control.motorInput = 0;
    _control.brakeInput = platform::Clamp01(_control.brakeInput + platform::FrameTime::Delta() / brakeTime);
}

void TrafficLogic::StopVehicleImpact(float timeToImpact) {
    _control.motorInput = 0;
    // Set afresh from the time left: full at 1 s or less, half at 2 s, none from 3 s on.
    _control.brakeInput = platform::Clamp01(platform::Lerp(1, 0, (timeToImpact - 1) * 0.5f));
}

float TrafficLogic::GetTimeToImpact(float speed, float distance) {
    // A car standing or rolling back never arrives; the large value makes StopVehicleImpact
    // release the brake. Tested first, so it also holds at distance zero.
    if (speed <= 0) return 10000;
    if (distance <= 0) return 0;
    return distance / speed;
}

float TrafficLogic::SidedAngle(const Vec3& a, const Vec3& b) {
    // Height is dropped so that slopes do not count as a turn. With a along +Z, a b along +X gives
    // +90.
    const Vec3 fa(a.x, 0, a.z), fb(b.x, 0, b.z);
    const float angle = platform::Angle(fa, fb);
    return glm::dot(fb, glm::cross(Vec3(0, 1, 0), fa)) > 0 ? angle : -angle;
}

// ---------------------------------------------------------------------------------------------
// The input hook

void TrafficLogic::GetInput(platform::VehicleInput& input) {
    input.handbrake = 0;
    input.clutch = 0;
    input.targetGear = GetDrivetrain().Gear();
    input.startEngine = false;
    input.steering = _control.steerInput;
    // From a standstill the first press of a pedal is let pass once as nothing.
    const bool standing = std::abs(GetDrivetrain().ForwardSpeed()) <= 0.5f;
    const bool brakeStarts = _control.brakeInput > 0 && _lastControl.brakeInput == 0;
    const bool motorStarts = _control.motorInput > 0 && _lastControl.motorInput == 0;
    if (standing && (brakeStarts || motorStarts)) {
        input.throttle = input.brake = 0;
    } else {
        input.throttle = _control.motorInput;
        input.brake = _control.brakeInput;
    }
    // Stored after the comparison above; without this every call from a standstill would look like
    // a first press and the car would never pull away.
    _lastControl.motorInput = _control.motorInput;
    _lastControl.brakeInput = _control.brakeInput;
}

// ---------------------------------------------------------------------------------------------
// Freezing, and the end

void TrafficLogic::Suspend() {
    if (platform::RigidBody* body = Body()) body->SetKinematic(true);
    SetDrivetrainEnabled(false);
    SetDynamicsEnabled(false);
    SetAxlesEnabled(false);
    SetSoundEnabled(false);
    _audioState.clear();
    for (platform::AudioSource* a : Object()->GetComponentsInChildren<platform::AudioSource>())
        if (a->IsPlaying()) {
            // Only sources playing now are remembered, so Resume leaves the silent ones alone.
            _audioState.emplace_back(a);
            a->SetEnabled(false);
        }
    for (auto& s : Suspendables)
        if (platform::SceneObject* o = s.Get()) o->SetActive(false);
    SetEnabled(false);
}

void TrafficLogic::Resume() {
    SetDrivetrainEnabled(true);
    SetDynamicsEnabled(true);
    SetAxlesEnabled(true);
    SetSoundEnabled(true);
    for (auto& a : _audioState)
        if (platform::AudioSource* source = a.Get()) source->SetEnabled(true);
    _audioState.clear();
    for (auto& s : Suspendables)
        if (platform::SceneObject* o = s.Get()) o->SetActive(true);
    SetEnabled(true);
    // Released last, when drivetrain, dynamics and axles are working again.
    if (platform::RigidBody* body = Body()) body->SetKinematic(false);
}

void TrafficLogic::SetSpawn(TrafficSpawn* spawn) { _spawn = spawn; }

void TrafficLogic::OnDestroyed() {
    // Leaves the waypoint's list and the spawn's before the base class tears the vehicle down.
    LoseTheRoad();
    if (TrafficSpawn* spawn = _spawn.Get()) spawn->RemoveVehicle(Object());
    VehicleController::OnDestroyed();
}
