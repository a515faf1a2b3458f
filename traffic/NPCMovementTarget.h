#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

class NPCMovement;

// A node of a pedestrian path: where a walker goes next, how near counts as there, and what
// happens on arrival. The world's walk targets derive from it.
class NPCMovementTarget : public platform::Component {
public:
    // The successors; none makes this a final node.
    std::vector<platform::Ref<NPCMovementTarget>> NextTargets;
    // On arrival the walker is re-parented to Parent.
    bool ChangeParent = false;
    platform::Ref<platform::SceneObject> Parent;
    // Arrival radius (m).
    float MinDistance = 0.5f;
    // At a final node the walker slides onto the node.
    bool SnapFinalTarget = false;

    virtual void Begin(NPCMovement& walker);
    virtual void Finish(NPCMovement& walker);
    // A random successor, or none.
    virtual NPCMovementTarget* GetNextTarget(NPCMovement& walker);
    virtual void Reset() {}

    // The walkers that have begun this node and not finished it (destroyed ones drop out).
    std::vector<NPCMovement*> Walkers() const;

private:
    std::vector<platform::Ref<NPCMovement>> _npcs;
};
