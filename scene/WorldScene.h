#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kWorldSceneName = "ZR_World";

// The driving scene: the streamed world, the driving-scene manager, the camera with its three
// behaviours, the sun, the HUD and the driving controls.
void RegisterWorldScene(platform::SceneManager& scenes);

// The scene's values that tests and tools look at.
struct WorldSceneValues {
    // Spawned when the scene is started directly (not through the menu): the Ridgeback.
    static constexpr int kTestVehicle = 3;
    // Where a save that names no cell starts.
    static constexpr const char* kMapSpawnCell = "8_7";
    // The chase camera's wall probe sees the ground and the world's solid assets.
    static constexpr int kAssetLayer = 0;
    static constexpr int kGroundLayer = 12;
};
