#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class VehicleController;

// The cab's steering wheel: turns its object about a local axis with the controller's steering.
class SteeringWheel : public Component {
public:
    void Bind(VehicleController* controller);
    VehicleController* Controller() const { return _controller.Get(); }

    // Degrees the wheel turns at full lock each way.
    float LockAngle() const { return _lock; }
    void SetLockAngle(float degrees) { _lock = degrees; }
    const Vec3& Axis() const { return _axis; }
    void SetAxis(const Vec3& localAxis) { _axis = SafeNormalize(localAxis); }
    float Angle() const { return _angle; }

    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<VehicleController> _controller;
    float _lock = 540.0f;
    Vec3 _axis{0, 0, 1};
    Quat _rest{1, 0, 0, 0};
    float _angle = 0;
};

}  // namespace platform
