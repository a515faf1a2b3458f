/*
 * Swaps a real cargo object for a model on the truck's bed. Attaching hides the cargo, copies its
 * material to the truck's own LightCargo, shows the bed model and raises the body mass; detaching
 * puts the material, model and mass back and returns the old load. _mass carries the unloaded mass
 * from one to the other.
 */
#include "vehicle/LightTruck.h"

#include "data/Job.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/LightCargo.h"

namespace {
constexpr float kLoadShare = 0.75f;  // of the job's weight, carried as body mass
}

LightCargo* LightTruck::MyCargo() {
    // Looked up on first use and then cached; while nothing is found, each call searches again.
    if (!_myCargo) _myCargo = Object()->GetComponent<LightCargo>();
    return _myCargo.Get();
}

void LightTruck::AttachCargo(CargoBase* cargo) {
    // The cast fails for null as well as for another cargo type, but null is ignored without a
    // warning.
    if (!dynamic_cast<LightCargo*>(cargo)) {
        // A bed carries no trailer.
        if (cargo) platform::Log::Warning("LightTruck: only a light cargo can be loaded");
        return;
    }
    VehicleInputManager::AttachCargo(cargo);
    platform::Log::Info("LightTruck...");
    cargo->Object()->SetActive(false);
    LightCargo* own = MyCargo();
    auto* load = dynamic_cast<LightCargo*>(cargo);
    // The look is copied only if both renderers exist and the slot lies within the load's
    // materials; otherwise the bed load keeps the material it has.
    if (own && load && own->CargoRenderer && load->CargoRenderer) {
        const auto& looks = load->CargoRenderer->Materials();
        if (load->MaterialSlot >= 0 && load->MaterialSlot < static_cast<int>(looks.size()))
            own->CargoRenderer->SetMaterial(looks[load->MaterialSlot], own->MaterialSlot);
    }
    if (platform::SceneObject* visual = VisualCargo.Get()) visual->SetActive(true);
    if (platform::RigidBody* body = Body()) {
        // Must be read before SetMass, because this is the value put back on unloading. A job
        // weight of 10000 then adds 7500, and a cargo without a job adds nothing.
        _mass = body->Mass();
        const std::shared_ptr<Job>& job = cargo->GetJob();
        body->SetMass(_mass + (job ? job->Weight() * kLoadShare : 0));
        GetDrivetrain().SetTotalMass(body->Mass());
    }
}

void LightTruck::RestoreUnloadedMass(CargoBase&) {
    if (platform::RigidBody* body = Body()) body->SetMass(_mass);
}

CargoBase* LightTruck::DetachCargo() {
    // Read before the base lets go of the load. The qualified call also bypasses this class's
    // Cargo(), so unloading passes no centre on.
    CargoBase* old = VehicleInputManager::Cargo();
    VehicleInputManager::DetachCargo();
    // With nothing attached the mass must stay untouched, since _mass may still be its initial
    // 1500 and not this body's mass.
    if (!old) return nullptr;
    if (LightCargo* own = MyCargo(); own && own->CargoRenderer)
        own->CargoRenderer->SetMaterial(own->DefaultMaterial, own->MaterialSlot);
    if (platform::SceneObject* visual = VisualCargo.Get()) visual->SetActive(false);
    // The load has no body of its own, so the base left the mass alone.
    if (platform::RigidBody* body = Body()) {
        body->SetMass(_mass);
        GetDrivetrain().SetTotalMass(_mass);
    }
    return old;
}

CargoBase* LightTruck::Cargo() {
    CargoBase* cargo = VehicleInputManager::Cargo();
    LightCargo* own = MyCargo();
    // Only a change is passed on: clearing a centre also reports the zone left.
    if (cargo && own && cargo->CargoCenter() != own->CargoCenter()) cargo->SetCargoCenter(own->CargoCenter());
    return cargo;
}
