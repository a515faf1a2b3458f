/*
 * Runs the driver's view as a small state machine stepped once per late frame. ReadLook turns
 * gamepad and touch movement into the wanted yaw and pitch, and Step then picks one of three ways
 * to pose the camera: glide along the tween outside the cab, ease toward the wanted look, or ease
 * back to rest. Angles are kept signed so that they compare directly with the negative yaw limits.
 * SetTarget should come before Reset, which takes the rest pose from the target.
 */
#include "vehicle/CameraFreeView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/TransformTween.h"
#include "platform/vehicle/VehicleController.h"
#include "scene/GameManager.h"
#include "vehicle/CameraTouchZone.h"

using platform::Vec3;

namespace {
constexpr float kOutsideStart = -60;   // yaw at which the view starts leaving the cab
constexpr float kOutsideEnd = -160;    // fully outside
constexpr float kLookHoldSeconds = 2;

// Angles of the engine's [0, 360) read as (-180, 180].
float Signed(float degrees) { return platform::DeltaAngle(0, degrees); }
// Turns the shorter way round; t is clamped, so a large step lands on the target instead of
// passing it.
float LerpAngle(float from, float to, float t) { return from + platform::DeltaAngle(from, to) * platform::Clamp01(t); }
}  // namespace

// Shifts the angle by whole turns into the range; if it falls in the gap outside, the nearer end
// wins. With -30 to 50, an angle of 100 gives 50, while 250 gives -30.
float CameraFreeView::ClampAngle(float a, float min, float max) {
    while (max < min) max += 360;
    while (a > max) a -= 360;
    while (a < min) a += 360;
    if (a <= max) return a;
    return a - (max + min) / 2 < 180 ? max : min;
}

void CameraFreeView::OnCreated() {
    Vec3 e = GetTransform().LocalEulerAngles();
    m_rotV = _defaultRotationX = Signed(e.x);
    m_rotH = _defaultRotationY = Signed(e.y);
    // Step poses the tween by hand through SampleAt, so the component itself is switched off.
    if (auto* tween = Object()->GetComponent<platform::TransformTween>()) {
        tween->SetEnabled(false);
        _tt = tween;
    }
    if (platform::Input* input = platform::Input::Current()) _sensitivity = CameraTouchZone::Width(input->ScreenWidth());
}

void CameraFreeView::OnEnabled() { Reset(); }

void CameraFreeView::SetController(platform::VehicleController* controller) { _controller = controller; }

void CameraFreeView::SetTarget(platform::SceneObject* target) {
    _target = target;
    platform::TransformTween* tween = _tt.Get();
    if (target && tween && target->ChildCount() >= 2) {
        tween->SetFrom(target->Child(0));
        tween->SetTo(target->Child(1));
    }
}

// Changes the rest pose and the wanted look together; the transform follows in later steps.
void CameraFreeView::SetLocalEulerAngles(float x, float y, float) {
    m_rotV = _defaultRotationX = x;
    m_rotH = _defaultRotationY = y;
}

void CameraFreeView::Reset() {
    if (platform::SceneObject* target = _target.Get()) {
        Vec3 e = target->GetTransform().LocalEulerAngles();
        m_rotH = _defaultRotationY = Signed(e.y);
        m_rotV = _defaultRotationX = Signed(e.x);
        GetTransform().SetLocalPosition(target->GetTransform().LocalPosition());
    }
    if (auto* camera = Object()->GetComponent<platform::Camera>()) camera->SetFieldOfView(FOV);
    _outside = false;
    _sample = 0;
    // Snaps by running one step with huge damping: 1000 * 1/30 clamps to a full step. The real
    // values must be put back afterwards.
    float h = dampingH, v = dampingV;
    dampingH = dampingV = 1000;
    float dt = platform::FrameTime::Delta();
    Step(dt > 0 ? dt : 1.0f / 30.0f);
    dampingH = h;
    dampingV = v;
}

void CameraFreeView::OnLateFrame() {
    float dt = platform::FrameTime::Delta();
    // A zero frame time, as in a pause, leaves the view alone.
    if (dt > 0) Step(dt);
}

void CameraFreeView::ReadLook() {
    platform::Input* input = platform::Input::Current();
    if (!input) return;
    double now = platform::FrameTime::Now();
    GameManager* manager = GameManager::Instance();
    if (manager && manager->IsGamepad()) {
        float x = input->Axis("Mouse X") * sensitivityH, y = input->Axis("Mouse Y") * sensitivityV;
        if (x != 0 || y != 0) {
            m_rotH -= x;
            m_rotV -= y;
            _LookTime = now;
        }
    }
    for (const platform::Touch& touch : input->Touches()) {
        // One finger owns the look: a second touch in the zone is ignored while an id is held.
        if (touch.phase == platform::TouchPhase::Began && _fingerId < 0 &&
            CameraTouchZone::Contains(touch.position, input->ScreenWidth(), input->ScreenHeight())) {
            _fingerId = touch.fingerId;
            _LookTime = now;
            _lastTouchPos = touch.position;
            break;
        }
        if (touch.phase == platform::TouchPhase::Moved && touch.fingerId == _fingerId) {
            Vec3 d(touch.position - _lastTouchPos, 0);
            // On a screen 1280 wide the zone is 768 pixels, so a drag of 384 turns the view 90
            // degrees.
            m_rotH += d.x * 180.0f / _sensitivity;
            m_rotV -= d.y * 180.0f / _sensitivity;
            _lastTouchPos = touch.position;
            _LookTime = now;
        }
        if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) _fingerId = -1;
    }
}

// Covers a share of the remaining angle each frame, about 1/15 at damping 4 and 60 frames a
// second, and keeps the roll.
void CameraFreeView::EaseLocal(float pitch, float yaw, float dt) {
    platform::Transform& t = GetTransform();
    Vec3 e = t.LocalEulerAngles();
    e.x = LerpAngle(e.x, pitch, dampingV * dt);
    e.y = LerpAngle(e.y, yaw, dampingH * dt);
    t.SetLocalEulerAngles(e);
}

void CameraFreeView::Step(float dt) {
    // Rest pose: turned a little into the steering.
    float s = 0;
    if (auto* controller = _controller.Get()) s = std::abs(controller->RawSteering());
    if (s > 0.1f) {
        // Half steering at LookTurnDegrees 10 gives a rest yaw of 5, negated for negative
        // steering.
        _restRotationY = LerpAngle(0, LookTurnDegrees, s);
        if (_controller->RawSteering() < 0) _restRotationY = -_restRotationY;
    } else {
        _restRotationY = _defaultRotationY;
    }
    _restRotationX = _defaultRotationX;

    ReadLook();
    m_rotV = ClampAngle(m_rotV, minV, maxV);

    platform::TransformTween* tween = _tt.Get();
    bool canLeave = tween && tween->To();
    if (m_rotH < kOutsideStart && canLeave) {
        if (!_outside) {
            _outside = true;
            // The tween's start is moved to the camera's present pose, so the glide begins without
            // a jump.
            if (platform::SceneObject* start = tween->From())
                start->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
            _sample = 0;
        }
        // A plain limit: the angle clamp would wrap a view turned past -160 round to +180 and
        // throw it back into the cab.
        m_rotH = std::clamp(m_rotH, kOutsideEnd, maxH);
        // Maps yaw to the share of the glide: -60 gives 0, -110 gives 0.5 and -160 gives 1.
        float want = 1 - (-kOutsideEnd - std::abs(m_rotH)) / (kOutsideStart - kOutsideEnd);
        _sample = platform::MoveTowards(_sample, want, 2 * dt);
        tween->SampleAt(_sample);
        return;
    }
    // The way back runs twice as fast as the way out. Until the sample reaches 0 the tween alone
    // poses the camera; then the seat position is restored and the rest easing below takes over.
    if (_outside && tween) {
        _sample = platform::MoveTowards(_sample, 0, 4 * dt);
        tween->SampleAt(_sample);
        if (_sample > 0) return;
        _outside = false;
        if (platform::SceneObject* target = _target.Get())
            GetTransform().SetLocalPosition(target->GetTransform().LocalPosition());
        if (platform::SceneObject* start = tween->From()) GetTransform().SetRotation(start->GetTransform().Rotation());
    } else if (platform::FrameTime::Now() - _LookTime < kLookHoldSeconds || !AutoRotateBack) {
        m_rotH = ClampAngle(m_rotH, minH, maxH);
        m_rotV = ClampAngle(m_rotV, minV, maxV);
        EaseLocal(m_rotV, m_rotH, dt);
        return;
    }
    EaseLocal(_restRotationX, _restRotationY, dt);
    Vec3 e = GetTransform().LocalEulerAngles();
    // The wanted look follows the eased pose, so the next drag starts from what is on screen.
    m_rotH = Signed(e.y);
    m_rotV = Signed(e.x);
}
