/*
 * Turns pointer positions into a value between 0 and 1 and lays out the foreground and thumb to
 * match. A press or drag goes through SetFromPointer to SetValue, which stores the value, calls
 * Show and then runs the change callbacks.
 */
#include "platform/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiWidget.h"

namespace platform {

namespace {
UiSlider* gCurrent = nullptr;
}

UiSlider* UiSlider::Current() { return gCurrent; }

void UiSlider::SetValue(float value) {
    value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    // Snaps to the nearest step: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. The comparison
    // below sees the snapped value, so dragging within one step runs no callbacks.
    if (_steps > 1) value = std::round(value * static_cast<float>(_steps - 1)) / static_cast<float>(_steps - 1);
    if (value == _value) return;
    _value = value;
    Show();
    // Kept and put back because a callback may set another slider, which makes that one current in
    // the meantime.
    UiSlider* previous = gCurrent;
    gCurrent = this;
    _changed.Invoke();
    gCurrent = previous;
}

void UiSlider::SetForeground(UiWidget* widget) {
    _foreground = widget;
    // A negative size makes Show measure the new widget, so it should have its full size when it
    // is handed over.
    _foregroundFullSize = -1;
    Show();
}

void UiSlider::SetThumb(SceneObject* thumb) {
    _thumb = thumb;
    Show();
}

void UiSlider::Show() {
    UiWidget* track = Object() ? Object()->GetComponent<UiWidget>() : nullptr;
    const bool horizontal = _direction == Direction::Horizontal;
    if (UiWidget* fg = _foreground.Get()) {
        auto* sprite = dynamic_cast<UiSprite*>(fg);
        if (sprite && sprite->GetKind() == UiSprite::Kind::Filled) {
            sprite->SetFillDirection(horizontal ? UiSprite::FillDirection::Horizontal : UiSprite::FillDirection::Vertical);
            sprite->SetFillAmount(_value);
        } else {
            // Measured once, before the first sizing: 200 wide at 0.25 becomes 50, and measuring
            // again would shrink it to 12.5.
            if (_foregroundFullSize < 0) _foregroundFullSize = horizontal ? fg->Width() : fg->Height();
            if (horizontal) fg->SetWidth(_foregroundFullSize * _value);
            else fg->SetHeight(_foregroundFullSize * _value);
        }
    }
    if (SceneObject* thumb = _thumb.Get(); thumb && track) {
        Vec2 lo = track->LocalMin(), hi = track->LocalMax();
        Vec3 p = thumb->GetTransform().LocalPosition();
        if (horizontal) p.x = lo.x + (hi.x - lo.x) * _value;
        else p.y = lo.y + (hi.y - lo.y) * _value;
        thumb->GetTransform().SetLocalPosition(p);
    }
}

void UiSlider::SetFromPointer(const UiPointerEvent& e) {
    UiWidget* track = Object() ? Object()->GetComponent<UiWidget>() : nullptr;
    if (!track) return;
    // The event position is in root space; the inverse brings it into the track's own space, where
    // its bounds are given.
    Mat4 toLocal = glm::inverse(UiLocalToRoot(*Object()));
    Vec2 p = Vec2(toLocal * Vec4(e.position, 0, 1));
    Vec2 lo = track->LocalMin(), hi = track->LocalMax();
    // On a track from -100 to 100, a pointer at 50 gives 0.75. A track without extent gives 0
    // instead of dividing by zero.
    float v = _direction == Direction::Horizontal ? (hi.x > lo.x ? (p.x - lo.x) / (hi.x - lo.x) : 0)
                                                  : (hi.y > lo.y ? (p.y - lo.y) / (hi.y - lo.y) : 0);
    SetValue(v);
}

bool UiSlider::OnPointerPress(const UiPointerEvent& e) {
    SetFromPointer(e);
    return true;
}

bool UiSlider::OnPointerDrag(const UiPointerEvent& e) {
    SetFromPointer(e);
    return true;
}

}  // namespace platform
