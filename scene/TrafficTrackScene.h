#pragma once
#include <cstdint>

namespace platform {
class SceneManager;
}

inline constexpr const char* kTrafficTrackSceneName = "TrafficTrack";

// A signalised cross-roads with a street and a turning loop on each of its four sides, seen from
// above, where an emitter sends fully simulated traffic cars in from the west.
void RegisterTrafficTrackScene(platform::SceneManager& scenes);

struct TrafficTrackValues {
    static constexpr int32_t kCross = 17;  // the town cross-roads with lights
    static constexpr const char* kCrossKey = "2_2";
    static constexpr const char* kEmitterStreet = "3_2";  // west of the cross-roads
    static constexpr float kMinInterval = 4, kMaxInterval = 8;
};
