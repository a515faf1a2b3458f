/*
 * Shifts a camera mounted on a vehicle according to its smoothed speed. Reset finds the vehicle
 * above the camera and records the base place, and until it has found one OnLateFrame does
 * nothing.
 */
#include "vehicle/CameraTopFollow.h"

#include <numeric>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleController.h"

void CameraTopFollow::Reset() {
    platform::SceneObject* parent = Object()->Parent();
    _drivetrain = parent ? parent->GetComponentInParent<platform::VehicleController>() : nullptr;
    // Call Reset while the camera is at its base place, because the present local position becomes
    // the base.
    if (_drivetrain) _pos = GetTransform().LocalPosition();
    if (auto* camera = Object()->GetComponent<platform::Camera>()) camera->SetFieldOfView(FOV);
}

void CameraTopFollow::OnLateFrame() {
    platform::VehicleController* vehicle = _drivetrain.Get();
    if (!vehicle) return;
    _idx = (_idx + 1) % static_cast<int>(_smooth.size());
    // Overwrites the oldest of the ten samples; at MaxSpeed 10 a speed of 5 stores 0.5, and faster
    // than 10 stores 1.
    _smooth[_idx] = platform::Clamp01(vehicle->GetDrivetrain().AbsForwardSpeed() / MaxSpeed);
    float m = std::accumulate(_smooth.begin(), _smooth.end(), 0.0f) / static_cast<float>(_smooth.size());
    platform::Transform& t = GetTransform();
    platform::Vec3 alongZ = t.LocalRotation() * platform::kVecForward;
    // Offsets start from the stored base, not the current position, so they do not add up over
    // frames.
    t.SetLocalPosition(_pos + platform::kVecUp * (m * ZoomAmount) + alongZ * (m * MoveAmount));
}
