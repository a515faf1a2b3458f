/*
 * Press and release both go to onPress, told apart by its flag, while drags go to onDrag; an event
 * whose callback is empty returns false and stays untaken.
 */
#include "vehicle/hud/HudPointer.h"

// Callbacks are copied before the call: one may replace itself.
bool HudPointer::OnPointerPress(const platform::UiPointerEvent& e) {
    if (!onPress) return false;
    auto f = onPress;
    f(e, true);
    return true;
}

bool HudPointer::OnPointerRelease(const platform::UiPointerEvent& e) {
    if (!onPress) return false;
    auto f = onPress;
    f(e, false);
    return true;
}

bool HudPointer::OnPointerDrag(const platform::UiPointerEvent& e) {
    if (!onDrag) return false;
    auto f = onDrag;
    f(e);
    return true;
}
