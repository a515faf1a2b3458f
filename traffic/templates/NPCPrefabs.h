#pragma once
#include <vector>

#include "platform/core/Prefab.h"

// The pedestrian templates: walkers of path nodes (plain, or the streamed world's kind), walkers
// of a navigation mesh, and the world's walk target.
class NPCPrefabs {
public:
    enum class Kind { Path, World, Agent };
    static platform::Prefab Walker(Kind kind, int build);
    // One world walker per build, for the world manager's pool.
    static std::vector<platform::Prefab> WorldWalkers();
    static platform::Prefab WalkTarget();
};
