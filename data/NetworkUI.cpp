/*
 * Lights a moving window of dots, clearing and relighting the whole row at each step. The first
 * enable sets a deadline, and a frame that finds it passed takes one step and sets the next, so a
 * long frame doesn't cause catch-up steps.
 */
#include "data/NetworkUI.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"

void NetworkUI::OnEnabled() {
    // Enabling again keeps the window's position and the running deadline.
    if (_started) return;
    _started = true;
    AllOff();
    _nextUpdate = platform::FrameTime::RealNow() + kStepSeconds;
}

void NetworkUI::OnFrame() {
    if (platform::FrameTime::RealNow() < _nextUpdate) return;
    _nextUpdate = platform::FrameTime::RealNow() + kStepSeconds;
    Step();
}

void NetworkUI::AllOff() {
    for (auto& dot : Dots)
        if (platform::SceneObject* d = dot.Get()) d->SetActive(false);
}

// Both ends are clipped to the row, so the window may be wider than the row or start below zero.
void NetworkUI::Light(int32_t from, int32_t to) {
    const int32_t count = static_cast<int32_t>(Dots.size());
    for (int32_t i = std::max(from, 0); i <= std::min(to, count - 1); ++i)
        if (platform::SceneObject* d = Dots[static_cast<size_t>(i)].Get()) d->SetActive(true);
}

// With 5 dots and CycleSize 3 the lit ranges are 0-2, 1-3, 2-4, 1-3, then 0-2 again. Going forward
// _idx is the window's low end, in reverse its high end.
void NetworkUI::Step() {
    AllOff();
    const int32_t count = static_cast<int32_t>(Dots.size());
    const int32_t size = std::max(CycleSize, 1);
    if (!_reverse) {
        Light(_idx, _idx + size - 1);
        ++_idx;
        if (_idx > count - size) {
            _reverse = true;
            _idx = std::max(count - 2, 0);
        }
        return;
    }
    Light(_idx - size + 1, _idx);
    const int32_t before = _idx--;
    // Turning once the window's low end would pass the first dot keeps a short row lit (the
    // window never runs off the start).
    if (before <= size) {
        _reverse = false;
        _idx = 0;
    }
}
