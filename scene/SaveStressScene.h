#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kSaveStressSceneName = "SaveStress";

// A hidden scene (no menu leads to it) that saves the player's changing state on every physics
// step: `--headless --scene SaveStress` is what the kill-during-save trials run.
void RegisterSaveStressScene(platform::SceneManager& scenes);
