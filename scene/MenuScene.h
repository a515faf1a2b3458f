#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kMenuSceneName = "Menu";

// The menu scene: the garage set with the player's truck on show, the camera and its flights,
// the menu-scene manager and every page of the menu.
void RegisterMenuScene(platform::SceneManager& scenes);
