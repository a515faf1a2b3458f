#pragma once
#include "platform/math/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels from the bottom-left corner,
// y up. A finger's id stays the same from Began to Ended; ids are small numbers (the lowest free
// one: 0, 1, 2...) and are reused after a finger lifts. The held left mouse button is a finger too
// (id 0 when no other finger is down).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};   // since the last frame
    float deltaTime = 0;     // since the last change
};

}  // namespace platform
