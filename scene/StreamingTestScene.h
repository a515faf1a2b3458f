#pragma once

namespace platform {
class SceneManager;
}

inline constexpr const char* kStreamingTestSceneName = "StreamingTest";

// A scene for watching the streamed world: the game's map and templates, and a stand-in player
// that drives along the lanes from the spawn point at 90 km/h with a camera behind it.
void RegisterStreamingTestScene(platform::SceneManager& scenes);
