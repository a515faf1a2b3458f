#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kWorldSceneName = "ZR_World";

// The driving scene. For now an empty stand-in, so the loader can reach it.
void RegisterWorldScene(platform::SceneManager& scenes);
