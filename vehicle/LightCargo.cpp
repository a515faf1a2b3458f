/*
 * Switches a cargo's pickup zone together with its marker, and restores the default material on
 * reset.
 */
#include "vehicle/LightCargo.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

void LightCargo::Reset() {
    CargoBase::Reset();
    if (platform::MeshRenderer* renderer = CargoRenderer.Get()) renderer->SetMaterial(DefaultMaterial, MaterialSlot);
}

void LightCargo::ActivatePickup(bool activate) {
    if (!activate) LeaveZone();
    if (auto* zone = Object()->GetComponent<platform::Collider>()) zone->SetEnabled(activate);
    if (platform::SceneObject* effect = Effect.Get()) effect->SetActive(activate);
}

// The collider's enabled flag is the only record of this state, so an object without a collider
// counts as inactive.
bool LightCargo::IsPickupActive() const {
    auto* zone = Object()->GetComponent<platform::Collider>();
    return zone && zone->Enabled();
}
