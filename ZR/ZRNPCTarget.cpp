/*
 * Picks a pedestrian's next walk target, with the way back stored on the walker rather than here,
 * and turns a target into its map record.
 */
#include "ZR/ZRNPCTarget.h"

#include <cmath>

#include "ZR/ZRNPCMovement.h"
#include "platform/core/SceneObject.h"

NPCMovementTarget* ZRNPCTarget::GetNextTarget(NPCMovement& walker) {
    NPCMovementTarget* next = NPCMovementTarget::GetNextTarget(walker);
    auto* world = dynamic_cast<ZRNPCMovement*>(&walker);
    if (!world) return next;
    // A dead end: back the way it came.
    if (!next) return world->PrevTarget();
    // Written only when a next target exists, so at a dead end PrevTarget still holds what the
    // last successful choice stored. A last target of another type stores null.
    world->SetPrevTarget(dynamic_cast<ZRNPCTarget*>(walker.LastTarget()));
    return next;
}

ZRNPCData ZRNPCTarget::GetNPCData() const {
    ZRNPCData d(_id);
    const platform::Vec3 p = GetTransform().LocalPosition();
    d.posx = static_cast<int32_t>(std::lround(p.x));
    d.posy = static_cast<int32_t>(std::lround(p.y));
    d.posz = static_cast<int32_t>(std::lround(p.z));
    for (const auto& next : NextTargets)
        if (auto* t = dynamic_cast<ZRNPCTarget*>(next.Get())) d.targets.push_back(t->Id());
    return d;
}
