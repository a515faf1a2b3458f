#pragma once
#include "platform/core/Component.h"

// On a pedestrian's hit trigger: a vehicle that runs into it fast enough knocks the pedestrian
// down as a ragdoll carried along by the blow; once the bodies lie still (and at least
// GetUpDelay has passed) the pedestrian gets up and walks on to where it was going.
class NPCHitReaction : public platform::Component {
public:
    float MinImpactSpeed = 2.0f;   // m/s of the vehicle at the pedestrian
    float GetUpDelay = 2.5f;       // s on the ground at least
    float GiveUpWaiting = 12.0f;   // s: gets up even if the bodies still twitch

    void OnTriggerBegin(platform::Collider& other) override;

private:
    platform::Routine LieThenGetUp();
    bool StoodUp();
};
