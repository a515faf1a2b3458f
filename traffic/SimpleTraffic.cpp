#include "traffic/SimpleTraffic.h"

#include <algorithm>
#include <cmath>

#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "traffic/RightOfWay.h"
#include "traffic/TrafficSystem.h"
#include "traffic/TrafficWaypoint.h"

using platform::Vec3;

namespace {

constexpr int kMaxPicks = 101;
constexpr float kGroundRay = 5;
constexpr float kGroundCastSpacing = 2;  // m driven between looks for the ground
constexpr float kHitRayInterval = 0.04f, kClearRayInterval = 0.08f, kQueueRayInterval = 0.16f;
constexpr float kQueueSpeed = 0.5f;  // m/s
constexpr float kBlinkHalfPeriod = 0.4f;
constexpr float kStandstill = 0.1f;  // km/h and m/s alike: below it a car counts as standing
constexpr float kRoadCheckInterval = 0.5f;
constexpr float kGiveWayGap = 1.5f;  // m from the front bumper to a waypoint where a car gives way
constexpr float kMergeGap = 5;       // the same where lanes join
constexpr float kStopDeceleration = 3;  // m/s², braking to stand at a point

float MoveTowards(float current, float target, float maxDelta) { return platform::MoveTowards(current, target, maxDelta); }

Vec3 Horizontal(Vec3 v) {
    v.y = 0;
    return v;
}

// The rotation that turns direction a onto direction b (both unit length).
platform::Quat FromTo(const Vec3& a, const Vec3& b) {
    float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    Vec3 axis = glm::cross(a, b);
    float len = glm::length(axis);
    if (len < 1e-6f) return platform::Quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(d), axis / len);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pool hooks

void SimpleTraffic::OnCreated() {
    _transf = &GetTransform();
    _body = Object()->GetComponent<platform::RigidBody>();
    _audio = Object()->GetComponent<platform::AudioSource>();
    Priority = kPriorityUnset;
    // Private copies, so one car's lamps do not light every car's.
    auto own = [](platform::MeshRenderer* lamp) -> std::shared_ptr<platform::Material> {
        if (!lamp || !lamp->SharedMaterial()) return nullptr;
        auto copy = lamp->SharedMaterial()->Clone();
        lamp->SetMaterial(copy);
        return copy;
    };
    if (BrakeLight) _brakeMat = own(BrakeLight.Get());
    if (TurnLeftLight && TurnRightLight) {
        _turnLeftMat = own(TurnLeftLight.Get());
        _turnRightMat = own(TurnRightLight.Get());
    }
}

void SimpleTraffic::Reset() {
    LeaveRegistry();
    _next.Reset();
    _forward.Reset();
    _last.Reset();
    _roadEnd = false;
    _forced_drive = false;
    _hit = false;
    _brakeAmount = -1;
    _brakeType = kBrakeNone;
    _stoppedSince = -1;
    _turn = TurnDirection::None;
    _grounded = false;
    // The renderer forgets a hidden car; so does the car.
    _visible = false;
}

void SimpleTraffic::Resume() {
    if (_audio) _audio->SetEnabled(true);
    SetEnabled(true);
    // The car stays kinematic: it is driven by the velocity it sets.
    if (_body) _body->SetKinematic(true);
}

void SimpleTraffic::Suspend() {
    if (_body) {
        _body->SetKinematic(false);
        _body->SetKinematic(true);  // at rest
    }
    if (_audio) _audio->SetEnabled(false);
    SetEnabled(false);
}

bool SimpleTraffic::IsDepending(const platform::Transform& transform) const {
    if (TrafficWaypoint* n = _next.Get()) return KVTools::IsParentTransform(&n->Transf(), &transform);
    if (TrafficWaypoint* f = _forward.Get()) return KVTools::IsParentTransform(&f->Transf(), &transform);
    return false;
}

bool SimpleTraffic::Depends(const SimpleTraffic* other) const {
    TrafficWaypoint* next = _next.Get();
    if (!next || !other) return false;
    for (const auto& p : next->AdditionalPriorities) {
        TrafficWaypoint* w = p.Get();
        if (!w) continue;
        for (const auto& car : w->SimpleVehicles())
            if (car.Get() == other) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Following the road

TrafficWaypoint* SimpleTraffic::GetNextWaypoint(TrafficWaypoint* waypoint) {
    if (!waypoint) return nullptr;
    TrafficWaypoint* pick = nullptr;
    for (int i = 0; i < kMaxPicks; ++i) {
        pick = waypoint->GetNextWaypoint();
        if (!pick || pick->SpeedLimit >= 0) return pick;
    }
    // Only waypoints that traffic never uses: the road ends here.
    return nullptr;
}

void SimpleTraffic::OnTriggerBegin(platform::Collider& other) {
    TrafficWaypoint* waypoint = other.Object()->GetComponent<TrafficWaypoint>();
    if (!waypoint || !_transf) return;
    // Waypoints pointing against the car are another lane's.
    if (glm::dot(_transf->Forward(), waypoint->Transf().Forward()) <= 0) return;
    if (!_next) {
        if (Priority == kPriorityUnset) Priority = platform::Random::Shared().RangeInt(0, kPriorityUnset);
        _next = waypoint;
        waypoint->AddSimpleVehicle(this);
        // Starts out at the speed the pool gave its body.
        if (_body) _desiredSpeed = glm::length(_body->Velocity());
    }
    if (waypoint != _next.Get() || waypoint->Stop()) return;
    ArriveAt(waypoint);
}

// A car rolled onto a red waypoint has not passed it; it does when the light turns green.
void SimpleTraffic::OnTriggerStay(platform::Collider& other) {
    TrafficWaypoint* next = _next.Get();
    if (!next || next->Stop() || other.Object() != next->Object()) return;
    ArriveAt(next);
}

void SimpleTraffic::ArriveAt(TrafficWaypoint* waypoint) {
    _last = waypoint;
    TrafficWaypoint* w = _forward ? _forward.Get() : GetNextWaypoint(waypoint);
    if (w) {
        TrafficWaypoint* after = GetNextWaypoint(w);
        _forward = after;
        if (after) _fwddistance = glm::length(after->Transf().Position() - w->Transf().Position());
        // With nothing after it the car still drives up to w and waits there for the road to go on.
        UpdateNextWaypoint(w);
        if (!after && !_roadEnd) {
            _roadEnd = true;
            _roadEndSince = platform::FrameTime::Now();
        }
    } else {
        LeaveRegistry();
        _next.Reset();
        RetireSelf();
        return;
    }
    // Turn signal: the first of last, next and following that has one.
    if (TrafficWaypoint* last = _last.Get(); last && last->Turn != TurnDirection::None) _turn = last->Turn;
    else if (TrafficWaypoint* next = _next.Get(); next && next->Turn != TurnDirection::None) _turn = next->Turn;
    else if (TrafficWaypoint* fwd = _forward.Get()) _turn = fwd->Turn;
}

void SimpleTraffic::UpdateNextWaypoint(TrafficWaypoint* waypoint) {
    LeaveRegistry();
    if (waypoint) waypoint->AddSimpleVehicle(this);
    TravelDistance += _totalDistance;
    _next = waypoint;
    if (!waypoint) return;
    _totalDistance = glm::length(waypoint->Transf().Position() - _transf->Position());
    TrafficWaypoint* fwd = _forward.Get();
    float d2 = fwd ? glm::dot(fwd->Transf().Position() - waypoint->Transf().Position(),
                              fwd->Transf().Position() - waypoint->Transf().Position())
                   : 0;
    if (fwd && fwd->SpeedLimit < waypoint->SpeedLimit && d2 < 64)
        _speedLimit = platform::Lerp(fwd->SpeedLimit, waypoint->SpeedLimit, d2 / 64);
    else
        _speedLimit = waypoint->SpeedLimit;
}

void SimpleTraffic::LeaveRegistry() {
    if (TrafficWaypoint* n = _next.Get()) n->RemoveSimpleVehicle(this);
}

void SimpleTraffic::CheckRoadEnd() {
    const double now = platform::FrameTime::Now();
    if (now >= _nextRoadCheck) {
        _nextRoadCheck = now + kRoadCheckInterval;
        // The road may have come back (the next cell streamed in).
        if (TrafficWaypoint* after = GetNextWaypoint(_next.Get())) {
            _forward = after;
            _fwddistance = glm::length(after->Transf().Position() - _next->Transf().Position());
            _roadEnd = false;
            return;
        }
    }
    // Where nobody sees it go, or after a long wait.
    if (!_visible || now - _roadEndSince > kRoadEndWait) RetireSelf();
}

void SimpleTraffic::RetireSelf() {
    if (TrafficSystem* pool = TrafficSystem::Instance()) pool->RemoveRunning(Object());
    else Reset();
}

// ---------------------------------------------------------------------------------------------
// Each physics step

void SimpleTraffic::OnPhysicsStep() {
    if (!_next || !_transf) return;
    if (_roadEnd) {
        CheckRoadEnd();
        if (!_next || !IsActiveAndEnabled()) return;
    }
    const float dt = platform::FrameTime::Delta();
    const float before = _desiredSpeed;
    // Driving along its heading keeps a car on the slope it stands on: it looks for the ground
    // again every few metres, where a ramp may begin or end.
    _sinceGroundCast += _desiredSpeed * dt;
    if (_sinceGroundCast >= kGroundCastSpacing || !_grounded) {
        _sinceGroundCast = 0;
        SnapToGround();
    }
    _speed = _desiredSpeed * 3.6f;
    _trafficCheckDistance = std::clamp(_speed * 0.5f, 5.0f, 30.0f);
    const Vec3 forward = _transf->Forward();
    const Vec3 toNext = _next->Transf().Position() - _transf->Position();

    const float target = _speedLimit / 3.6f;
    _desiredSpeed = MoveTowards(_desiredSpeed, target, dt * (_desiredSpeed > target ? 4.0f : 2.0f));

    const double now = platform::FrameTime::Now();
    if (now > _nextRay) CastForObstacles();
    if (_hit) {
        ReactToHit();
    } else {
        _forced_drive = false;
        float cap = UpdateTrafficObstacles();
        if (cap >= 0) _desiredSpeed = cap;
    }
    if (_desiredSpeed > 0 && _visible) SpinWheels(dt);
    UpdateSound(before);
    if (_body) _body->SetVelocity(forward * _desiredSpeed);
    Steer(forward, toNext, dt);
    UpdateLamps(before);

    if (_desiredSpeed < kStandstill) {
        if (_stoppedSince < 0) _stoppedSince = now;
    } else {
        _stoppedSince = -1;
    }
}

void SimpleTraffic::SnapToGround() {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
    if (!world) return;
    platform::QueryFilter filter;
    filter.layers = Ground;
    const Vec3 down = -_transf->Up();
    _grounded = world->Raycast(_transf->Position(), down, kGroundRay, _groundHit, filter);
    if (!_grounded) return;
    const Vec3 up = _transf->Up();
    _transf->SetPositionAndRotation(_groundHit.point + up * GroundOffset,
                                    FromTo(up, glm::normalize(_groundHit.normal)) * _transf->Rotation());
}

void SimpleTraffic::CastForObstacles() {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
    if (!world) return;
    platform::QueryFilter filter;
    filter.layers = Traffic;
    filter.ignoreBody = _body;
    const Vec3 forward = _transf->Forward();
    _hit = false;
    for (platform::Transform* o : {RaycastOrigin, Raycast1, Raycast2}) {
        if (!o) continue;
        if (world->Raycast(o->Position(), forward, _trafficCheckDistance, _lastHit, filter)) {
            _hit = true;
            break;
        }
    }
    // A car standing behind another looks again less often: it has nowhere to go until that one does.
    const float interval = !_hit ? kClearRayInterval : _desiredSpeed < kQueueSpeed ? kQueueRayInterval : kHitRayInterval;
    _nextRay = platform::FrameTime::Now() + interval;
}

void SimpleTraffic::ReactToHit() {
    const float dt = platform::FrameTime::Delta();
    const float h = _lastHit.distance;
    if (h >= 10 && h < 16) _desiredSpeed = MoveTowards(_desiredSpeed, _desiredSpeed / 3, dt * 10);
    else if (h >= 3 && h < 10) _desiredSpeed = MoveTowards(_desiredSpeed, _desiredSpeed * 0.25f, dt * 12);
    else if (h >= 0.5f && h < 3) _desiredSpeed = MoveTowards(_desiredSpeed, 0, dt * 24);
    if (h < 0.5f) {
        _desiredSpeed = 0;
    } else {
        // Lights and right of way hold a car whatever lies ahead of it, near or far.
        float cap = UpdateTrafficObstacles();
        if (cap >= 0 && cap < _desiredSpeed) _desiredSpeed = cap;
    }

    if (_forced_drive) {
        // Creeping out of a standstill, but never into what is right in front.
        if (h >= 0.5f) _desiredSpeed = MoveTowards(_desiredSpeed, 3, dt);
    } else if (_speed < kStandstill) {
        platform::Transform* hitTransform = _lastHit.collider ? &_lastHit.collider->GetTransform() : nullptr;
        platform::SceneObject* owner = RigidBodyOwner(hitTransform);
        SimpleTraffic* other = owner ? owner->GetComponent<SimpleTraffic>() : nullptr;
        if (other && other != this && other->_speed < kStandstill && (other->Depends(this) || other->Priority < Priority))
            _forced_drive = true;
    }
}

float SimpleTraffic::UpdateTrafficObstacles() {
    TrafficWaypoint* next = _next.Get();
    if (!next) return -1;
    _distance = glm::length(next->Transf().Position() - (RaycastOrigin ? RaycastOrigin->Position() : _transf->Position()));
    const float p = GetTimeToImpact(_desiredSpeed, _distance);

    if (next->Stop()) {
        float r = StopVehicleImpact(p, kBrakeRedLight);
        if (_distance < 1) {
            if (_body) {
                _body->SetVelocity(Vec3(0));
                _body->SetAngularVelocity(Vec3(0));
            }
            return 0;
        }
        return r;
    }
    // Giving way holds the car short of the waypoint: braking onto it would reach its trigger,
    // move the car on and end the wait. Where lanes join it waits farther back, off the other lane.
    if (HasRightOfWayTraffic(next)) return HoldBefore(_distance - kGiveWayGap, kBrakePriorityNext);
    TrafficWaypoint* fwd = _forward.Get();
    if (fwd && HasRightOfWayTraffic(fwd)) return HoldBefore(_distance + _fwddistance * 0.5f - kGiveWayGap, kBrakePriorityForward);
    if (MergingAhead(next, _last.Get())) return HoldBefore(_distance - kMergeGap, kBrakePriorityNext);
    if (fwd && MergingAhead(fwd, next)) return HoldBefore(_distance + _fwddistance - kMergeGap, kBrakePriorityForward);
    if (_roadEnd) {
        float r = StopVehicleImpact(p, kBrakeRoadEnd);
        return _distance < 1 ? 0 : r;
    }
    if (next->Characters().empty()) {
        const bool slowFor = fwd && (fwd->Stop() || !fwd->Characters().empty());
        _speedLimit = next->SpeedLimit * (slowFor ? 0.5f : 1.0f);
        _brakeAmount = -1;
        _brakeType = kBrakeNone;
        return -1;
    }
    return StopVehicleImpact(p, kBrakePedestrians);
}

bool SimpleTraffic::HasRightOfWayTraffic(TrafficWaypoint* waypoint) {
    const TrafficWaypoint* mine = _next.Get();
    return MustGiveWay(
        *this, *waypoint, [](TrafficWaypoint& w) -> const auto& { return w.SimpleVehicles(); },
        [mine](const SimpleTraffic& other) { return other.WaitsFor(mine); });
}

// Where two lanes join (a roundabout's entry, the exit lane of a junction) the car nearer the
// joining waypoint goes first; a car following in the same lane is not merging.
bool SimpleTraffic::MergingAhead(TrafficWaypoint* target, const TrafficWaypoint* from) {
    const Vec3 at = target->Transf().Position();
    const float mine = glm::dot(at - _transf->Position(), at - _transf->Position());
    for (const auto& c : target->SimpleVehicles()) {
        SimpleTraffic* other = c.Get();
        if (!other || other == this || other->_last.Get() == from || !other->_transf) continue;
        const Vec3 d = at - other->_transf->Position();
        const float theirs = glm::dot(d, d);
        if (theirs < mine || (theirs == mine && other->Priority > Priority)) return true;
    }
    return false;
}

bool SimpleTraffic::WaitsFor(const TrafficWaypoint* waypoint) const {
    if (!waypoint) return false;
    for (const TrafficWaypoint* mine : {_next.Get(), _forward.Get()}) {
        if (!mine) continue;
        for (const auto& p : mine->AdditionalPriorities)
            if (p.Get() == waypoint) return true;
    }
    return false;
}

float SimpleTraffic::HoldBefore(float distance, int brakeType) {
    if (distance <= 0) {
        StopVehicleImpact(0, brakeType);
        if (_body) _body->SetVelocity(Vec3(0));
        return 0;
    }
    return StopVehicleImpact(GetTimeToImpact(_desiredSpeed, distance), brakeType);
}

float SimpleTraffic::GetTimeToImpact(float speed, float distance) {
    if (speed <= 0) return 10000;
    if (distance <= 0) return 0;
    return distance / speed;
}

// The car may go no faster than lets it stop, braking evenly at kStopDeceleration, where the
// time to impact runs out. (Braking by a share of the speed, as speed over time to impact, lets a
// slow car crawl toward a red light for half a minute and a fast one slam to a halt.)
float SimpleTraffic::StopVehicleImpact(float timeToImpact, int brakeType) {
    const float distance = std::max(0.0f, timeToImpact * _desiredSpeed);
    if (_brakeAmount < 0 || brakeType != _brakeType) {
        _brakeType = brakeType;
        _brakeAmount = kStopDeceleration;
    }
    return std::min(_desiredSpeed, std::sqrt(2 * kStopDeceleration * distance));
}

platform::SceneObject* SimpleTraffic::RigidBodyOwner(platform::Transform* transform) {
    platform::SceneObject* top = nullptr;
    for (platform::Transform* t = transform; t; t = t->Parent()) {
        top = &t->Object();
        if (top->GetComponent<platform::RigidBody>()) return top;
    }
    return top;
}

// ---------------------------------------------------------------------------------------------
// Looks and sound

void SimpleTraffic::Steer(const Vec3& forward, const Vec3& toNext, float dt) {
    if (!_body) return;
    Vec3 flat = Horizontal(toNext);
    Vec3 flatForward = Horizontal(forward);
    if (_desiredSpeed <= kStandstill || glm::length(flat) < 1e-3f || glm::length(flatForward) < 1e-3f) {
        _body->SetAngularVelocity(Vec3(0));
        return;
    }
    flat = glm::normalize(flat);
    flatForward = glm::normalize(flatForward);
    const float alpha = platform::Angle(flatForward, flat);
    const float k = _speed <= 20 ? 2.0f : _speed / 10.0f;
    const float turn = std::min(alpha, alpha * k * dt);  // degrees this step
    const float side = glm::cross(flatForward, flat).y >= 0 ? 1.0f : -1.0f;
    // Turned by the physics step, about the world's up, so it is drawn smoothly between steps.
    _body->SetAngularVelocity(Vec3(0, side * turn * platform::kDegToRad / dt, 0));
}

void SimpleTraffic::SpinWheels(float dt) {
    const float degrees = dt * _desiredSpeed / (WheelRadius * 6.283185f) * 360.0f;
    for (platform::Transform* t : Wheels)
        if (t) t->Rotate(Vec3(degrees, 0, 0));
}

void SimpleTraffic::UpdateSound(float previousSpeed) {
    if (!_audio || _desiredSpeed == previousSpeed) return;
    _audio->SetVolume(platform::Clamp01(BaseVolume * _desiredSpeed / 10) * LocalPlayer::Instance().SoundFxVolume);
    _audio->SetPitch(BasePitch * _desiredSpeed / 10 + 0.5f);
}

void SimpleTraffic::SetLamp(const std::shared_ptr<platform::Material>& lamp, float intensity) {
    if (lamp) lamp->SetEmissiveIntensity(intensity);
}

void SimpleTraffic::UpdateLamps(float previousSpeed) {
    if (_brakeMat) {
        const float brake = previousSpeed > _desiredSpeed ? 1.0f : 0.0f;
        if (brake != _brakeIntensity) {
            _brakeIntensity = brake;
            SetLamp(_brakeMat, brake);
        }
    }
    if (!_turnLeftMat || !_turnRightMat) return;
    const double now = platform::FrameTime::Now();
    if (_turn != TurnDirection::None) {
        if (now >= _turnBlinkTime) {
            _turnBlinkTime = now + kBlinkHalfPeriod;
            _turnIntensity = _turnIntensity > 0 ? 0.0f : 1.0f;
            SetLamp(_turn == TurnDirection::Left ? _turnLeftMat : _turnRightMat, _turnIntensity);
            SetLamp(_turn == TurnDirection::Left ? _turnRightMat : _turnLeftMat, 0);
        }
    } else if (_turnIntensity != 0) {
        _turnIntensity = 0;
        SetLamp(_turnLeftMat, 0);
        SetLamp(_turnRightMat, 0);
    }
}
