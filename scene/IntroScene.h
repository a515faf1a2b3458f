#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kIntroSceneName = "Intro";

// The first scene: the title sequence and the intro manager. Building it also reads the
// catalogue into the persistent "_GameData_" object.
void RegisterIntroScene(platform::SceneManager& scenes);
