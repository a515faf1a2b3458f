#pragma once
#include <string>
#include <vector>

namespace platform {
class SceneManager;
}

inline constexpr const char* kLevelLoaderSceneName = "LevelLoader";

// The loader scene: the loader, its loading light and the hint texts of the game's assets.
void RegisterLevelLoaderScene(platform::SceneManager& scenes);

// The hint texts of a hints document ({"hints": [...]}); none (logged) when it can't be read.
std::vector<std::string> ReadHintTexts(const std::string& path);
std::string DefaultHintsPath();
