/*
 * Manages a trailer's towing joint, its load model and its mass. OnCreated makes sure a joint
 * exists, AttachCargo and DetachCargo move the model in and out of the hierarchy, and SetJob
 * reweighs the body from the remembered unloaded mass.
 */
#include "vehicle/Trailer.h"

#include "data/Job.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SixAxisJoint.h"
#include "platform/render/MeshRenderer.h"

void Trailer::OnCreated() {
    CargoBase::OnCreated();
    _joint = Object()->GetComponent<platform::SixAxisJoint>();
    if (!_joint) {
        // Only a joint added here is locked on all axes; one already on the object keeps its own
        // motions.
        _joint = Object()->AddComponent<platform::SixAxisJoint>();
        _joint->SetLinearMotions(platform::AxisMotion::Locked);
        _joint->SetAngularMotions(platform::AxisMotion::Locked);
    }
    // Parked: a joint without a body would hold the trailer to the world.
    if (!_joint->ConnectedBody()) _joint->SetEnabled(false);
}

platform::RigidBody* Trailer::Body() const { return Object()->GetComponent<platform::RigidBody>(); }

void Trailer::AttachCargo(platform::SceneObject* load) {
    _cargo = load;
    if (!load) return;
    load->SetParent(Object(), false);
    load->GetTransform().SetLocalPosition(platform::Vec3(0));
    load->GetTransform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
}

platform::SceneObject* Trailer::DetachCargo() {
    platform::SceneObject* load = _cargo.Get();
    if (load) load->SetParent(nullptr);
    _cargo.Reset();
    return load;
}

void Trailer::Reset() {
    CargoBase::Reset();
    if (platform::MeshRenderer* body = Renderer.Get()) body->SetMaterial(DefaultMaterial, DefaultMaterialSlot);
}

float Trailer::Mass() {
    // Zero means not read yet. The first read must come before the body is loaded, or the loaded
    // mass would be kept as the unloaded one.
    if (_mass == 0)
        if (platform::RigidBody* body = Body()) _mass = body->Mass();
    return _mass;
}

void Trailer::SetJob(std::shared_ptr<Job> job) {
    CargoBase::SetJob(job);
    platform::RigidBody* body = Body();
    if (!body) return;
    float unloaded = Mass();
    // Starting from the unloaded mass keeps jobs from adding up: 6000 with a weight of 10000 gives
    // 11000, and a null job restores 6000.
    body->SetMass(job ? unloaded + job->Weight() * 0.5f : unloaded);
}
