#pragma once
#include <vector>

#include "platform/core/Prefab.h"

// The pedestrian templates: walkers of path nodes (plain, or the streamed world's kind), walkers
// of a navigation mesh, and the world's walk target.
class NPCPrefabs {
public:
    enum class Kind { Path, World, Agent };
    static platform::Prefab Walker(Kind kind, int build);
    // One walker of the kind per build (the world manager's pool takes the world kind).
    static std::vector<platform::Prefab> EveryBuild(Kind kind);
    static platform::Prefab WalkTarget();
};
