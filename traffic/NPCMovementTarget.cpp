/*
 * Tracks which walkers are bound for a path node and draws their next node at random; a walker
 * stays listed from Begin until Finish.
 */
#include "traffic/NPCMovementTarget.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "traffic/NPCMovement.h"

void NPCMovementTarget::Begin(NPCMovement& walker) { _npcs.emplace_back(&walker); }

void NPCMovementTarget::Finish(NPCMovement& walker) {
    // Drops every entry for this walker, even duplicates from repeated Begin calls, and sweeps out
    // destroyed walkers too.
    _npcs.erase(std::remove_if(_npcs.begin(), _npcs.end(),
                               [&](const platform::Ref<NPCMovement>& r) { return !r || r.Get() == &walker; }),
                _npcs.end());
}

NPCMovementTarget* NPCMovementTarget::GetNextTarget(NPCMovement& /*walker*/) {
    if (NextTargets.empty()) return nullptr;
    // An emptied reference can be drawn, so null is possible even with successors.
    return NextTargets[static_cast<size_t>(platform::Random::Shared().RangeInt(0, static_cast<int>(NextTargets.size())))].Get();
}

std::vector<NPCMovement*> NPCMovementTarget::Walkers() const {
    std::vector<NPCMovement*> out;
    for (const auto& r : _npcs)
        if (NPCMovement* w = r.Get()) out.push_back(w);
    return out;
}
