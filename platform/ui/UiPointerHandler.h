#pragma once
#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class UiRoot;

// One pointer event. Positions and deltas are in the root's UI units.
struct UiPointerEvent {
    int finger = 0;
    Vec2 screenPosition{0};
    Vec2 position{0};
    Vec2 delta{0};       // since the last event of this finger
    Vec2 totalDelta{0};  // since the press
    UiRoot* root = nullptr;
    SceneObject* target = nullptr;  // the object whose widget was pressed
};

// Implemented by components that react to the pointer. Events start at the object whose widget
// was pressed and go up the parents until an object has a handler that returns true; every
// handler on that object gets the event. Drags go on to the object that took their start.
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual bool OnPointerPress(const UiPointerEvent&) { return false; }
    virtual bool OnPointerRelease(const UiPointerEvent&) { return false; }
    // A press and release on the same widget without a drag in between.
    virtual bool OnPointerClick(const UiPointerEvent&) { return false; }
    virtual bool OnPointerDragStart(const UiPointerEvent&) { return false; }
    virtual bool OnPointerDrag(const UiPointerEvent&) { return false; }
    virtual bool OnPointerDragEnd(const UiPointerEvent&) { return false; }
};

}  // namespace platform
