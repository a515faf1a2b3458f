/*
 * Rotates the object by the bound controller's steering on each late frame, starting from the rest
 * rotation stored in OnCreated.
 */
#include "platform/vehicle/SteeringWheel.h"

#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

void SteeringWheel::Bind(VehicleController* controller) { _controller = Ref<VehicleController>(controller); }

void SteeringWheel::OnCreated() { _rest = GetTransform().LocalRotation(); }

void SteeringWheel::OnLateFrame() {
    VehicleController* controller = _controller.Get();
    if (!controller) return;
    // Clockwise seen from the driver for a right turn.
    _angle = -controller->AppliedSteering() * _lock;
    // Applied to the rest rotation, not the current one, so turns do not accumulate over frames.
    GetTransform().SetLocalRotation(_rest * QuatAngleAxis(_angle, _axis));
}

}  // namespace platform
