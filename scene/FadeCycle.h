#pragma once
#include "data/KVTools.h"

namespace platform {
class Component;
}

// A fade cycle of the scene's overlay that is never lost: when another fade is running it waits
// for it, then runs; with no overlay both steps run at once. black runs while the screen is
// black, done when it has cleared again. The waiting belongs to owner and ends with it.
// The drive's flows (jobs, fuel, help) use BVKGameManager::FadeCycle, which moves the world
// origin to the truck's cell first.
void RunFadeCycle(platform::Component& owner, KVTools::Callback black, KVTools::Callback done);
