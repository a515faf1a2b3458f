#include "vehicle/BVKVehicle.h"

#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "vehicle/Trailer.h"

using platform::Vec3;

void BVKVehicle::AttachCargo(CargoBase* cargo) {
    if (_trailer) return;
    auto* trailer = dynamic_cast<::Trailer*>(cargo);
    if (!trailer) {
        // A fifth wheel carries nothing else.
        platform::Log::Warning("BVKVehicle: only a trailer can be hitched");
        return;
    }
    _trailer = trailer;

    platform::Transform& own = GetTransform();
    const platform::Transform& other = trailer->GetTransform();
    Vec3 euler = own.EulerAngles();
    own.SetEulerAngles(Vec3(euler.x, other.EulerAngles().y, euler.z));
    if (platform::SceneObject* tow = TrailerTowPoint.Get(); tow && trailer->Anchor)
        own.SetPosition(own.Position() + trailer->Anchor->GetTransform().Position() - tow->GetTransform().Position());
    if (platform::RigidBody* body = Body()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    ResetDistancePosition();

    if (platform::SixAxisJoint* joint = trailer->Joint()) {
        joint->SetLinearMotions(platform::AxisMotion::Locked);
        joint->SetConnectedBody(Body());
        joint->SetEnabled(true);
    }
    if (platform::Collider* stand = trailer->Stand.Get()) stand->SetEnabled(false);
    VehicleInputManager::AttachCargo(trailer);
    platform::Log::Info("BVKVehicle...");
}

CargoBase* BVKVehicle::DetachCargo() {
    if (::Trailer* trailer = _trailer.Get()) {
        if (platform::SixAxisJoint* joint = trailer->Joint()) {
            joint->SetLinearMotions(platform::AxisMotion::Free);
            joint->SetConnectedBody(nullptr);
            joint->SetEnabled(false);
        }
        if (platform::Collider* stand = trailer->Stand.Get()) stand->SetEnabled(true);
    }
    _trailer.Reset();
    return VehicleInputManager::DetachCargo();
}
