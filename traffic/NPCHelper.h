#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ZRNPCMovement;

// On a pedestrian's visible mesh: tells the world's pedestrian when cameras start and stop
// seeing it.
class NPCHelper : public platform::Component {
public:
    platform::Ref<ZRNPCMovement> NPC;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
