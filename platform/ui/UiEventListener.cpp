/*
 * Adapts pointer events to replaceable callbacks that receive the listener's object. The return
 * value says whether the event was taken, and it depends only on a callback being set, not on what
 * the callback does.
 */
#include "platform/ui/UiEventListener.h"

#include "platform/core/SceneObject.h"

namespace platform {

UiEventListener& UiEventListener::Get(SceneObject& object) {
    if (auto* l = object.GetComponent<UiEventListener>()) return *l;
    return *object.AddComponent<UiEventListener>();
}

// Callbacks are copied before the call: a callback may replace itself.
bool UiEventListener::OnPointerPress(const UiPointerEvent&) {
    if (!onPress) return false;
    auto f = onPress;
    f(*Object());
    return true;
}

bool UiEventListener::OnPointerRelease(const UiPointerEvent&) {
    if (!onRelease) return false;
    auto f = onRelease;
    f(*Object());
    return true;
}

bool UiEventListener::OnPointerClick(const UiPointerEvent&) {
    if (!onClick) return false;
    auto f = onClick;
    f(*Object());
    return true;
}

// Claims the drag without calling onDrag, which hears only of movement; the drag's end is answered
// in the same way.
bool UiEventListener::OnPointerDragStart(const UiPointerEvent&) { return static_cast<bool>(onDrag); }

bool UiEventListener::OnPointerDrag(const UiPointerEvent& e) {
    if (!onDrag) return false;
    auto f = onDrag;
    f(*Object(), e.delta);
    return true;
}

bool UiEventListener::OnPointerDragEnd(const UiPointerEvent&) { return static_cast<bool>(onDrag); }

}  // namespace platform
