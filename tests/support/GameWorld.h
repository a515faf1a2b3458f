#pragma once
// The game's map with the game's cell and asset templates in a world manager of its own, for
// tests and benchmarks that need the real world without the rest of the driving scene.
class ZRManager;

namespace platform {
class Scene;
}

// Adds "_ZRManager_" to the scene, set to read the map when it starts.
ZRManager* AddGameWorld(platform::Scene& scene);
