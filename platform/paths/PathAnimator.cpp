/*
 * Flies an object along a path by stepping a fraction between 0 and 1 each frame. Play sets the
 * fraction to the end where the current direction begins, Advance steps it by elapsed time over
 * Duration, and Place writes the result to the transform. The flight is marked as stopped before
 * the callbacks run, so one of them can call Play again.
 */
#include "platform/paths/PathAnimator.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"

namespace platform {

float PathAnimator::Duration() const {
    if (_speed > 0 && _path) return _path->Length() / _speed;
    return _pathTime;
}

void PathAnimator::Play() {
    _fraction = _mode == Mode::Forward ? 0.0f : 1.0f;
    _playing = true;
    Place();
}

void PathAnimator::Seek(float fraction) {
    _fraction = std::clamp(fraction, 0.0f, 1.0f);
    Place();
}

void PathAnimator::Place() {
    if (!_path || !Object()) return;
    Transform& t = Object()->GetTransform();
    if (_orient) t.SetPositionAndRotation(_path->PositionAt(_fraction), _path->RotationAt(_fraction));
    else t.SetPosition(_path->PositionAt(_fraction));
}

void PathAnimator::Advance(float seconds) {
    if (!_playing) return;
    float d = Duration();
    // Half a second of a 2 second flight adds 0.25; a duration of zero finishes in one step.
    float step = d > 0 ? seconds / d : 1.0f;
    bool forward = _mode == Mode::Forward;
    _fraction = std::clamp(_fraction + (forward ? step : -step), 0.0f, 1.0f);
    Place();
    if ((forward && _fraction >= 1) || (!forward && _fraction <= 0)) {
        _playing = false;
        // A callback may change the list (or start another flight): call a copy.
        auto callbacks = _finished;
        for (auto& cb : callbacks)
            if (cb) cb();
    }
}

void PathAnimator::OnFrame() { Advance(FrameTime::Delta()); }

}  // namespace platform
