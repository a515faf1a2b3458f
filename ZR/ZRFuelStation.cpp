/*
 * Counts the truck's colliders inside the trigger and reports only the change from none to some
 * and back. With three colliders the count runs 1, 2, 3 and only the first step reports entry; on
 * leaving, only the step to 0 reports.
 */
#include "ZR/ZRFuelStation.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "scene/BVKGameManager.h"
#include "vehicle/VehicleInputManager.h"

bool ZRFuelStation::IsPlayersTruck(const platform::Collider& collider) {
    platform::RigidBody* body = collider.AttachedBody();
    if (!body) return false;
    auto* manager = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    VehicleInputManager* truck = manager ? manager->VIM() : nullptr;
    return truck && body->Object()->GetComponent<VehicleInputManager>() == truck;
}

void ZRFuelStation::Tell(bool entered) {
    if (auto* manager = dynamic_cast<BVKGameManager*>(GameManager::Instance())) manager->OnFuelStation(entered);
}

void ZRFuelStation::OnTriggerBegin(platform::Collider& other) {
    if (!IsPlayersTruck(other)) return;
    if (_counter++ == 0) Tell(true);
}

void ZRFuelStation::OnTriggerEnd(platform::Collider& other) {
    // OnDisabled may have emptied the count already; a late end event must not take it below zero.
    if (!IsPlayersTruck(other) || _counter <= 0) return;
    if (--_counter == 0) Tell(false);
}
