#pragma once
#include <functional>
#include <vector>
#include <memory>

#include "platform/core/Component.h"
#include "platform/paths/MotionPath.h"

namespace platform {

// Flies its object along a path, forward (start to end) or in reverse (end to start), over
// PathTime seconds of game time. With a speed set, the flight takes Length / speed instead.
// Finished callbacks run when a flight reaches its end (each time).
class PathAnimator : public Component {
public:
    enum class Mode { Forward, Reverse };

    PathAnimator() = default;
    explicit PathAnimator(std::shared_ptr<MotionPath> path) : _path(std::move(path)) {}

    const std::shared_ptr<MotionPath>& Path() const { return _path; }
    void SetPath(std::shared_ptr<MotionPath> path) { _path = std::move(path); }
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    // Forward becomes reverse and reverse forward.
    void FlipDirection() { _mode = _mode == Mode::Forward ? Mode::Reverse : Mode::Forward; }

    // Seconds a flight takes when no speed is set.
    float PathTime() const { return _pathTime; }
    void SetPathTime(float seconds) { _pathTime = seconds; }
    // Metres per second; 0 uses PathTime.
    float Speed() const { return _speed; }
    void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    // How long a flight takes: Length / Speed with a speed, else PathTime.
    float Duration() const;
    // Also turn the object with the path (default on).
    void SetOrient(bool orient) { _orient = orient; }

    // Starts a flight from the start of the current direction.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Puts the object at a fraction of the path (clamped to 0..1, measured from the path's
    // start whatever the direction); a running flight goes on from there.
    void Seek(float fraction);
    // Where the object is, as a fraction of the path from its start.
    float Fraction() const { return _fraction; }

    void SetFinished(std::function<void()> callback) {
        _finished.clear();
        AddFinished(std::move(callback));
    }
    void AddFinished(std::function<void()> callback) { _finished.push_back(std::move(callback)); }
    void ClearFinished() { _finished.clear(); }

    // Advances a running flight by seconds (the frame loop calls it with the frame time).
    void Advance(float seconds);
    void OnFrame() override;

private:
    void Place();
    std::shared_ptr<MotionPath> _path;
    Mode _mode = Mode::Forward;
    float _pathTime = 1;
    float _speed = 0;
    bool _orient = true;
    bool _playing = false;
    float _fraction = 0;
    std::vector<std::function<void()>> _finished;
};

}  // namespace platform
