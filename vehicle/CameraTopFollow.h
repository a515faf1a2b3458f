#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class VehicleController;
}

// The top view: the camera rides on the truck and moves back and up as the truck speeds up
// (over the mean of the last ten frames' speeds).
class CameraTopFollow : public platform::Component {
public:
    float MoveAmount = 0;   // along the camera's own z at full speed
    float ZoomAmount = 0;   // up at full speed
    float MaxSpeed = 10;    // m/s
    float FOV = 60;

    // Takes the truck the camera is attached to and the camera's place on it as the base.
    void Reset();
    platform::VehicleController* Vehicle() const { return _drivetrain.Get(); }

    void OnLateFrame() override;

private:
    platform::Ref<platform::VehicleController> _drivetrain;
    platform::Vec3 _pos{0};
    std::array<float, 10> _smooth{};
    int _idx = 0;
};
