#pragma once
#include <string>

namespace platform {
class Runtime;
}

// Registers every scene of the game by name.
void RegisterGameScenes(platform::Runtime& runtime);

// Start-up of the executable: reads the save settings, registers the scenes and, unless another
// start scene was asked for, loads the intro.
void StartGame(platform::Runtime& runtime, const std::string& startScene);
