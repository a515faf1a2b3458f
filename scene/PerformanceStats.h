#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiLabel;
}

// The frame-rate read-out of the drive: once a second, from about five seconds after the scene
// loaded, the frames of the last second, with the lowest and highest so far and the version text.
// It measures in real seconds, so a drive paused on its panel does not read as thousands of
// frames a second.
class PerformanceStats : public platform::Component {
public:
    // Show the figures (otherwise only the version).
    bool ShowStats = false;
    platform::Ref<platform::UiLabel> StatsLabel;

    float FPS() const { return _fps; }
    float Lowfps() const { return _lowfps; }
    float Highfps() const { return _highfps; }
    // Frames a second since the meter started.
    float Averagefps() const;
    // Real seconds since the meter started.
    float Duration() const;

    // "BVK v1.0", or with the figures "BVK v1.0\nFPS 30 | 29.5 | 30.1".
    static std::string Text(bool showStats, float fps, float low, float high);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    double SinceStart() const;

    float _fps = 0;
    float _lowfps = 10000;
    float _highfps = 0;
    double _startTime = 0;
    uint64_t _startFrames = 0;
    uint64_t _lastFrameCount = 0;
    double _lastSecond = 0;
    platform::Ref<platform::UiLabel> _help;
};
