#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/UiCallbackList.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiLabel;
class UiWidget;

// A button on the object of its widget (the target, by default the object's own widget): it
// shows its state by the target's colour, or by sprite names when its target is a sprite, and
// runs its click callbacks when pressed and released on it. A disabled button shows the
// disabled look and ignores the pointer.
class UiButton : public Component, public UiPointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool on);
    State CurrentState() const;

    UiWidget* Target() const;
    void SetTarget(UiWidget* widget);
    // Colours of the target per state. The normal colour is the target's own colour at creation
    // unless set; pressed and disabled default to darker shades of it.
    Color NormalColor() const { return _normal; }
    void SetNormalColor(const Color& c);
    void SetPressedColor(const Color& c);
    void SetDisabledColor(const Color& c);
    // Sprite names per state (empty: keep the sprite).
    void SetSprites(std::string normal, std::string pressed, std::string disabled);

    // The first label on the object or below it (the button's text).
    UiLabel* ChildLabel() const;

    UiCallbackList& Clicked() { return _clicked; }
    // Runs the click callbacks as a tap would (nothing when disabled).
    void Click();
    // The button whose click callbacks are running, or nullptr.
    static UiButton* Current();
    bool IsPressed() const { return _pressed; }

    void OnCreated() override;
    void OnDisabled() override;

    bool OnPointerPress(const UiPointerEvent& e) override;
    bool OnPointerRelease(const UiPointerEvent& e) override;
    bool OnPointerClick(const UiPointerEvent& e) override;

private:
    void Refresh();

    Ref<UiWidget> _target;
    bool _interactable = true;
    bool _pressed = false;
    bool _normalSet = false, _pressedSet = false, _disabledSet = false;
    Color _normal = Color::White();
    Color _pressedColor = Color::White();
    Color _disabledColor = Color::White();
    std::string _normalSprite, _pressedSprite, _disabledSprite;
    UiCallbackList _clicked;
};

}  // namespace platform
