/*
 * Finds the body a wheel belongs to and poses the wheel's model from the simulated spin, steer and
 * compression.
 */
#include "platform/vehicle/Wheel.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace platform {

void Wheel::SetModel(SceneObject* model) {
    _model = Ref<SceneObject>(model);
    // The next OnLateFrame records the new model's own rotation as its rest pose.
    _modelRestTaken = false;
}

RigidBody* Wheel::Body() const {
    if (_body) return _body;
    return Object() ? Object()->GetComponentInParent<RigidBody>() : nullptr;
}

void Wheel::OnLateFrame() {
    SceneObject* model = _model.Get();
    if (!model) return;
    if (!_modelRestTaken) {
        _modelRest = model->GetTransform().LocalRotation();
        _modelRestTaken = true;
    }
    _spin += _omega * FrameTime::Delta();
    // Wrapping keeps the angle small, so float precision does not fade over a long drive.
    _spin = std::fmod(_spin, 2.0f * kPi);
    // Up the suspension by the compression, along the body's up seen from the wheel.
    Vec3 bodyUp = kVecUp;
    if (RigidBody* b = Body()) bodyUp = b->GetTransform().Up();
    Vec3 localUp = GetTransform().InverseTransformDirection(bodyUp);
    float raise = _grounded ? _compression * _travel : 0.0f;
    Transform& mt = model->GetTransform();
    mt.SetLocalPosition(localUp * raise);
    // Applied right to left: rest pose, spin about the axle, then steer. Steering last makes the
    // axle turn with the wheel.
    mt.SetLocalRotation(QuatAngleAxis(_steer, kVecUp) * QuatAngleAxis(_spin * kRadToDeg, kVecRight) * _modelRest);
}

}  // namespace platform
