/*
 * Measures the frame rate from the difference in the frame counter between two readings, divided
 * by the real time between them. OnStarted sets the zero point, and OnFrame takes a reading when
 * at least a second has passed since the last, updates the extremes and rewrites the label. The
 * label's text changes only at a reading, while enabling and disabling the component shows and
 * hides its object.
 */
#include "scene/PerformanceStats.h"

#include <charconv>
#include <cmath>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGlobals.h"

namespace {

// The first reading comes this long after the start, the next ones a second apart.
constexpr double kFirstReading = 4;

// Gives the fewest digits that read back as the same float: 30 becomes "30" and 29.5 stays "29.5".
std::string Shortest(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string PerformanceStats::Text(bool showStats, float fps, float low, float high) {
    std::string text = "BVK " + BVKGlobals::VERSION();
    if (showStats) text += "\nFPS " + Shortest(fps) + " | " + Shortest(low) + " | " + Shortest(high);
    return text;
}

float PerformanceStats::Averagefps() const {
    const float duration = Duration();
    // Taken over the whole run, not from the readings: 600 frames in 20 s give 30. Zero before any
    // time has passed.
    return duration > 0 ? static_cast<float>(platform::FrameTime::FrameCount() - _startFrames) / duration : 0.0f;
}

float PerformanceStats::Duration() const { return static_cast<float>(platform::FrameTime::RealNow() - _startTime); }

double PerformanceStats::SinceStart() const { return platform::FrameTime::RealNow() - _startTime; }

void PerformanceStats::OnEnabled() {
    if (platform::UiLabel* label = StatsLabel.Get()) label->Object()->SetActive(true);
}

void PerformanceStats::OnDisabled() {
    if (platform::UiLabel* label = StatsLabel.Get()) label->Object()->SetActive(false);
}

void PerformanceStats::OnStarted() {
    _startTime = platform::FrameTime::RealNow();
    _startFrames = platform::FrameTime::FrameCount();
    // Counted from the start, like SinceStart, so the first pass through OnFrame's check comes at
    // 5 s.
    _lastSecond = kFirstReading;
    _help = StatsLabel;
}

void PerformanceStats::OnFrame() {
    const double now = SinceStart();
    if (now < _lastSecond + 1) return;
    const uint64_t frames = platform::FrameTime::FrameCount();
    // A zero count means there is no baseline yet; the first figures follow a second later.
    if (_lastFrameCount == 0) {
        // The first measurement only starts the count.
        _fps = 0;
        _lastFrameCount = frames;
        _lastSecond = now;
        return;
    }
    // Divides by the time really elapsed and rounds to a tenth: 30 frames in 1.004 s are 29.88,
    // shown as 29.9.
    _fps = std::round(static_cast<float>(frames - _lastFrameCount) / static_cast<float>(now - _lastSecond) * 10) / 10;
    _lastFrameCount = frames;
    _lastSecond = now;
    if (_fps > _highfps) _highfps = _fps;
    // The low starts at 10000, so the first reading replaces it.
    if (_fps < _lowfps) _lowfps = _fps;
    if (platform::UiLabel* label = _help.Get()) label->SetText(Text(ShowStats, _fps, _lowfps, _highfps));
}
