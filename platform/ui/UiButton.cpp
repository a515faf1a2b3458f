/*
 * Turns pointer events into a button state, shows it through the color and sprite name of a target
 * widget, and runs the clicked callbacks. The setters end in Refresh, which works out the whole
 * look from the current state. Press and release change only the look; the callbacks run from
 * Click, which needs no earlier press.
 */
#include "platform/ui/UiButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

namespace platform {

namespace {
// The button whose callbacks are running, null outside a click.
UiButton* gCurrent = nullptr;
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

UiButton* UiButton::Current() { return gCurrent; }

// A widget set explicitly wins over the one on the button's own object.
UiWidget* UiButton::Target() const {
    if (UiWidget* w = _target.Get()) return w;
    return Object() ? Object()->GetComponent<UiWidget>() : nullptr;
}

void UiButton::SetTarget(UiWidget* widget) {
    _target = widget;
    if (widget && !_normalSet) _normal = widget->GetColor();
    Refresh();
}

void UiButton::OnCreated() {
    // The widget's color at creation becomes the normal color, unless SetNormalColor has already
    // chosen one.
    if (!_normalSet)
        if (UiWidget* w = Target()) _normal = w->GetColor();
    Refresh();
}

void UiButton::OnDisabled() { _pressed = false; }

void UiButton::SetInteractable(bool on) {
    _interactable = on;
    if (!on) _pressed = false;
    Refresh();
}

// Disabled comes before pressed.
UiButton::State UiButton::CurrentState() const {
    if (!_interactable) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void UiButton::SetNormalColor(const Color& c) {
    _normal = c;
    _normalSet = true;
    Refresh();
}

void UiButton::SetPressedColor(const Color& c) {
    _pressedColor = c;
    _pressedSet = true;
    Refresh();
}

void UiButton::SetDisabledColor(const Color& c) {
    _disabledColor = c;
    _disabledSet = true;
    Refresh();
}

void UiButton::SetSprites(std::string normal, std::string pressed, std::string disabled) {
    _normalSprite = std::move(normal);
    _pressedSprite = std::move(pressed);
    _disabledSprite = std::move(disabled);
    Refresh();
}

void UiButton::Refresh() {
    UiWidget* w = Target();
    if (!w) return;
    State s = CurrentState();
    // Without a color of its own, a state darkens the normal one and keeps its alpha: a red of 0.5
    // becomes 0.4 when pressed and 0.25 when disabled.
    Color c = s == State::Normal    ? _normal
              : s == State::Pressed ? (_pressedSet ? _pressedColor : Shade(_normal, 0.8f))
                                    : (_disabledSet ? _disabledColor : Shade(_normal, 0.5f));
    w->SetColor(c);
    if (auto* sprite = dynamic_cast<UiSprite*>(w)) {
        // A state without a sprite shows the normal one. With neither set, the widget keeps the
        // sprite name it has.
        const std::string& name = s == State::Normal ? _normalSprite : s == State::Pressed ? _pressedSprite : _disabledSprite;
        const std::string& fallback = _normalSprite;
        if (!name.empty()) sprite->SetSpriteName(name);
        else if (!fallback.empty()) sprite->SetSpriteName(fallback);
    }
}

UiLabel* UiButton::ChildLabel() const { return Object() ? Object()->GetComponentInChildren<UiLabel>(true) : nullptr; }

void UiButton::Click() {
    // Checked here so that direct calls obey it as well as pointer clicks.
    if (!_interactable || !IsActiveAndEnabled()) return;
    // Saved and restored because a callback may click another button; once that inner click
    // returns, Current gives this button again.
    UiButton* previous = gCurrent;
    gCurrent = this;
    _clicked.Invoke();
    gCurrent = previous;
}

// Returns true even when the button isn't interactable; the press then leaves the state unchanged.
bool UiButton::OnPointerPress(const UiPointerEvent&) {
    if (_interactable) {
        _pressed = true;
        Refresh();
    }
    return true;
}

bool UiButton::OnPointerRelease(const UiPointerEvent&) {
    _pressed = false;
    Refresh();
    return true;
}

bool UiButton::OnPointerClick(const UiPointerEvent&) {
    Click();
    return true;
}

}  // namespace platform
