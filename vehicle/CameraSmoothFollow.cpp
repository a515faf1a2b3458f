/*
 * Keeps a camera behind a moving target by easing yaw, height and distance separately each late
 * frame. Step derives the wanted yaw from travel or heading, lets ReadOrbit replace it while the
 * player orbits, and calls Probe to look for walls. Probe stores its wanted distance and height in
 * fields that the following Step eases toward, so a wall acts one frame later. Reset must seed
 * these fields before the first step, or the easing starts from zeros.
 */
#include "vehicle/CameraSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "data/CargoBase.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "vehicle/CameraTouchZone.h"
#include "vehicle/VehicleInputManager.h"

using platform::Vec3;

namespace {
constexpr float kMinTravelSq = 0.7f;      // slower travel keeps the last direction
constexpr float kOrbitHoldSeconds = 1.5f;
constexpr float kOrbitDamping = 4;

float LerpAngle(float from, float to, float t) { return from + platform::DeltaAngle(from, to) * platform::Clamp01(t); }
}  // namespace

void CameraSmoothFollow::OnEnabled() {
    if (auto* camera = Object()->GetComponent<platform::Camera>()) camera->SetFieldOfView(FOV);
}

void CameraSmoothFollow::OnStarted() {
    if (platform::Input* input = platform::Input::Current()) _sensitivity = CameraTouchZone::Width(input->ScreenWidth());
}

// Clearing the mark means that only an orbit begun after this call is locked.
void CameraSmoothFollow::SetLockWhenOrbited(bool lock) {
    _orbited = false;
    _lockWhenOrbited = lock;
}

void CameraSmoothFollow::Reset() {
    platform::SceneObject* target = Target.Get();
    if (!target) return;
    platform::Transform& t = target->GetTransform();
    // With the last position equal to the present one, the step below measures no travel and keeps
    // the target's heading as the wanted yaw.
    _lastPos = t.Position();
    _wantedRotationAngle = t.EulerAngles().y;
    _currentVelocity = t.Forward() * 2.0f;
    _dist = _wantedDistance = Distance;
    _wantedHeight = t.Position().y + Height;
    float height = HeightDamping, rotation = RotationDamping, velocity = VelocityDamping;
    // Damping of 1000 makes the easing factors clamp to 1 in a normal frame, so a single step
    // reaches the goal; the tuned values are restored after it.
    HeightDamping = RotationDamping = VelocityDamping = 1000;
    float dt = platform::FrameTime::Delta();
    Step(dt > 0 ? dt : 1.0f / 30.0f);
    HeightDamping = height;
    RotationDamping = rotation;
    VelocityDamping = velocity;
}

void CameraSmoothFollow::OnLateFrame() {
    float dt = platform::FrameTime::Delta();
    if (!Target || dt <= 0) return;
    Step(dt);
}

void CameraSmoothFollow::ReadOrbit(float& yaw, float dt) {
    platform::Input* input = platform::Input::Current();
    platform::Transform& cam = GetTransform();
    double now = platform::FrameTime::Now();
    if (input) {
        for (const platform::Touch& touch : input->Touches()) {
            if (touch.phase == platform::TouchPhase::Began && !_orbitActive &&
                CameraTouchZone::Contains(touch.position, input->ScreenWidth(), input->ScreenHeight())) {
                _orbitFingerId = touch.fingerId;
                // The orbit starts from the camera's own yaw, so touching the screen does not jerk
                // the view.
                _mouseX = cam.EulerAngles().y;
                _mouseY = cam.EulerAngles().x;
                _orbitActive = _orbited = true;
                _orbitTime = now;
                _lastTouchPos = touch.position;
                break;
            }
            if (touch.phase == platform::TouchPhase::Moved && _orbitActive && touch.fingerId == _orbitFingerId) {
                // Only sideways movement turns the orbit; a drag as wide as the zone gives 180
                // degrees.
                _mouseX += (touch.position.x - _lastTouchPos.x) * 180.0f / _sensitivity;
                _lastTouchPos = touch.position;
                _orbitTime = now;
            }
            if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
                _orbitFingerId = -1;
                _orbitActive = false;
            }
        }
    }
    // The orbit stays for 1.5 seconds after the last drag movement, or longer if rotating back is
    // off or the orbited view is locked.
    bool holding = _orbitActive || now - _orbitTime < kOrbitHoldSeconds || !AutoRotateBack ||
                   (_lockWhenOrbited && _orbited);
    // Eases from the camera's present yaw and overwrites the caller's value, so the turn toward
    // the travel direction is dropped for this frame.
    if (holding) yaw = LerpAngle(cam.EulerAngles().y, _mouseX, kOrbitDamping * dt);
    else _mouseX = 0;
}

// The cargo the truck carries or tows is part of what the camera follows: it never pulls the
// camera in.
bool CameraSmoothFollow::IsCarriedByTarget(platform::SceneObject* object) const {
    platform::SceneObject* truck = Target.Get();
    // Without a vehicle component or cargo on the target, no object is exempt.
    VehicleInputManager* vehicle = object && truck ? truck->GetComponent<VehicleInputManager>() : nullptr;
    CargoBase* cargo = vehicle ? vehicle->Cargo() : nullptr;
    return cargo && (object == cargo->Object() || object->IsChildOf(cargo->Object()));
}

void CameraSmoothFollow::Probe(const Vec3& target, float yaw) {
    // Starts from the unobstructed values each time, so the camera moves back out once the wall is
    // gone.
    _wantedDistance = Distance;
    _wantedHeight = target.y + Height;
    platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
    if (!world || CollisionLayers == 0) return;
    // The ray runs from the target to the full wanted place: Distance 10 and Height 5 give a
    // length of about 11.2.
    Vec3 offset = platform::QuatAngleAxis(yaw, platform::kVecUp) * Vec3(0, 0, -Distance) + Vec3(0, Height, 0);
    float length = glm::length(offset);
    if (length <= 0) return;
    platform::QueryFilter filter;
    filter.layers = CollisionLayers;
    filter.hitTriggers = true;
    // The nearest solid wall counts, whatever order the hits come in.
    const platform::RayHit* nearest = nullptr;
    // The nearest pointer refers into this list, so the list must outlive its last use below.
    auto hits = world->RaycastAll(target, offset, length, filter);
    for (const platform::RayHit& hit : hits)
        if (!hit.isTrigger && !IsCarriedByTarget(hit.object) && (!nearest || hit.distance < nearest->distance))
            nearest = &hit;
    if (!nearest) return;
    _wantedHeight = nearest->point.y;
    _wantedDistance = nearest->distance;
}

// The wanted height is a world coordinate too and must shift along; distances, angles and velocity
// are unaffected.
void CameraSmoothFollow::OnWorldShifted(const Vec3& offset) {
    _lastPos += offset;
    _wantedHeight += offset.y;
}

void CameraSmoothFollow::Step(float dt) {
    platform::Transform& target = Target->GetTransform();
    platform::Transform& cam = GetTransform();
    Vec3 pos = target.Position();

    if (FollowVelocity) {
        Vec3 v = (pos - _lastPos) / dt;
        // Climbing or bouncing must not count as travel, since only the ground direction sets the
        // yaw.
        v.y = 0;
        // The limit is a squared speed: 0.7 means about 0.84 units per second. Below it, small
        // jitters of a standing target cannot swing the view.
        if (glm::dot(v, v) > kMinTravelSq) {
            _currentVelocity = glm::mix(_currentVelocity, v, platform::Clamp01(VelocityDamping * dt));
            // Yaw is 0 along +z and 90 along +x, hence x comes before z.
            _wantedRotationAngle = std::atan2(_currentVelocity.x, _currentVelocity.z) * platform::kRadToDeg;
        }
        _lastPos = pos;
    } else {
        _wantedRotationAngle = target.EulerAngles().y;
    }

    // Distance changes at a constant rate, 6 units per second at HeightDamping 2, unlike the
    // proportional easing of yaw and height.
    _dist = platform::MoveTowards(_dist, _wantedDistance, dt * HeightDamping * 3);
    float yaw = LerpAngle(cam.EulerAngles().y, _wantedRotationAngle, RotationDamping * dt);
    float height = platform::Lerp(cam.Position().y, _wantedHeight, platform::Clamp01(HeightDamping * dt));
    if (Orbit) ReadOrbit(yaw, dt);

    // Runs after any orbit has settled the yaw, so the ray points where the camera is about to
    // stand.
    Probe(pos, yaw);

    Vec3 back = platform::QuatAngleAxis(yaw, platform::kVecUp) * Vec3(0, 0, -_dist);
    Vec3 place(pos.x + back.x, height, pos.z + back.z);
    Vec3 look = pos + platform::kVecUp * (Height * TargetHeightRatio);
    // When the camera sits below the aim point, the aim drops to just under the camera, so the
    // view never tilts up.
    if (place.y < look.y) look.y = place.y - 0.2f;
    cam.SetPosition(place);
    // A look direction needs some length; with the two points together the old rotation stays.
    if (glm::length(look - place) > 1e-4f) cam.LookAt(look);
}
