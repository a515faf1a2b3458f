/*
 * Knocks a walker down and brings it back. The trigger callback sets the ragdoll's impact velocity
 * and marks the walker dead; a routine then waits for the bodies to rest, revives it, waits for
 * the get-up animation and sends it to its last target.
 */
#include "traffic/NPCHitReaction.h"

#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "traffic/NPCMovement.h"

void NPCHitReaction::OnTriggerBegin(platform::Collider& other) {
    platform::RigidBody* body = other.AttachedBody();
    NPCMovement* walker = Object()->GetComponentInParent<NPCMovement>();
    if (!body || !walker || walker->IsDead()) return;
    const platform::Vec3 v = body->PointVelocity(GetTransform().Position());
    const float speed = glm::length(platform::Vec3(v.x, 0, v.z));
    if (speed < MinImpactSpeed) return;
    // Set before SetDead switches the ragdoll on. A car at 10 m/s gives 9 m/s along its path and
    // 2.5 m/s upwards.
    if (platform::RagdollBlend* rh = walker->RH()) rh->SetImpactVelocity(v * 0.9f + platform::Vec3(0, speed * 0.25f, 0));
    walker->SetDead(true);
    // A walker can be hit again while getting up, since it no longer counts as dead; the earlier
    // routine must not go on beside the new one.
    StopAllRoutines();
    StartRoutine(LieThenGetUp());
}

bool NPCHitReaction::StoodUp() {
    NPCMovement* w = Object()->GetComponentInParent<NPCMovement>();
    platform::Animator* a = w ? w->Animator() : nullptr;
    // Without an animator or ragdoll there is nothing to wait for.
    return !a || !w->RH() || (!w->RH()->IsBlending() && a->CurrentStateName() != "GetUp");
}

platform::Routine NPCHitReaction::LieThenGetUp() {
    co_await platform::WaitSeconds{GetUpDelay};
    float waited = GetUpDelay;
    NPCMovement* walker = Object()->GetComponentInParent<NPCMovement>();
    auto* ragdoll = walker ? walker->Object()->GetComponent<platform::Ragdoll>() : nullptr;
    while (ragdoll && !ragdoll->IsAtRest() && waited < GiveUpWaiting) {
        co_await platform::WaitSeconds{0.25f};
        waited += 0.25f;
    }
    if (!walker || !walker->IsDead()) co_return;
    walker->SetDead(false);
    // Back on its feet before it walks on: standing still while getting up would count as stuck.
    // (The routine dies with this component, so `this` is safe to hold.)
    co_await platform::WaitUntil{[this] { return StoodUp(); }};
    // SetDead cleared the current target, so the walk resumes from the last one, unless the walker
    // was knocked down again.
    if (NPCMovement* w = Object()->GetComponentInParent<NPCMovement>(); w && !w->IsDead()) w->SetTarget(w->LastTarget());
}
