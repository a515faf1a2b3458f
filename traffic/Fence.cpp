/*
 * Turns a hard hit into a loose fence piece in two stages: the contact callback measures the blow
 * and sets a flag, and the next physics step adds the rigid body and removes this component.
 */
#include "traffic/Fence.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

void Fence::OnContactBegin(const platform::Contact& contact) {
    if (!contact.otherBody || _breaking || body) return;
    // Speed times mass: 1000 kg at 0.5 m/s gives 500.
    force = glm::length(contact.relativeVelocity) * contact.otherMass;
    if (force > MinImpactForce) _breaking = true;
}

void Fence::OnPhysicsStep() {
    if (!_breaking) return;
    // Added between steps, not inside the step's contact report.
    auto* rb = Object()->AddComponent<platform::RigidBody>(MassOfFinalObject);
    body = rb;
    _breaking = false;
    Destroy();
}
