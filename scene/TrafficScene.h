#pragma once

namespace platform {
class Scene;
class SceneManager;
}  // namespace platform

inline constexpr const char* kTrafficSceneName = "ZR_Traffic";

// The street-traffic scene the driving scene loads on top of itself when traffic is on: the
// traffic pool and its cars, every one built here once and only ever switched on and off.
void RegisterTrafficScene(platform::SceneManager& scenes, int poolSize = 0);
void BuildTrafficScene(platform::Scene& scene, int poolSize);

struct TrafficSceneValues {
    // Cars in the pool, all of which may run at once.
    static constexpr int kPoolSize = 20;
    // Spawn walk: spawn points from this far along the road, out to twice as far.
    static constexpr float kSpawnDistance = 80;
    static constexpr float kTickInterval = 1;
    // The main camera draws traffic cars up to this far; past it they come and go unseen.
    static constexpr float kViewDistance = 150;
};
