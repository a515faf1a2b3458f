#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
class TransformTween;
class VehicleController;
}  // namespace platform

// The cab camera: looks around from the driver's seat with a drag that starts in the middle of
// the screen (or the gamepad's look stick), turns a little into the steering at rest, and glides
// out to an outside pose when the view is turned far to the left. The camera is a child of the
// truck; its target is the truck's seat position.
class CameraFreeView : public platform::Component {
public:
    float sensitivityH = 5, sensitivityV = 5;
    float dampingH = 4, dampingV = 4;
    float minV = -30, maxV = 50;
    float minH = -180, maxH = 180;
    bool AutoRotateBack = false;
    float FOV = 60;
    float LookTurnDegrees = 10;

    void SetController(platform::VehicleController* controller);
    // The camera position; with two children they are the seat (start) and outside (end) poses.
    void SetTarget(platform::SceneObject* target);
    platform::SceneObject* Target() const { return _target.Get(); }
    void SetLocalEulerAngles(float x, float y, float z);
    void Reset();

    static float ClampAngle(float angle, float min, float max);

    float RotH() const { return m_rotH; }
    float RotV() const { return m_rotV; }
    bool Outside() const { return _outside; }
    float Sample() const { return _sample; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    void Step(float dt);
    void ReadLook();
    void EaseLocal(float pitch, float yaw, float dt);

    float m_rotH = 0, m_rotV = 0;
    double _LookTime = 0;
    int _fingerId = -1;
    platform::Ref<platform::SceneObject> _target;
    platform::Ref<platform::VehicleController> _controller;
    float _restRotationX = 0, _restRotationY = 0;
    float _defaultRotationX = 0, _defaultRotationY = 0;
    platform::Ref<platform::TransformTween> _tt;
    float _sample = 0;
    bool _outside = false;
    float _sensitivity = 768;
    platform::Vec2 _lastTouchPos{0};
};
