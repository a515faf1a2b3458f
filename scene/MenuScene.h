#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kMenuSceneName = "Menu";

// The menu scene. For now an empty stand-in, so start-up can reach it.
void RegisterMenuScene(platform::SceneManager& scenes);
