#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Key.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/UiCallbackList.h"

namespace platform {

class SceneObject;
class UiWidget;

// Lets the keyboard drive the controls below its object (buttons, toggles, sliders): the arrow
// keys move a highlight to the nearest visible control in that direction, Return or Space
// presses it (a button clicks, a toggle flips as a tap would), Left and Right move a highlighted
// slider, and Escape runs the back callbacks.
//
// Only one navigator takes the keys: the one enabled last that is still active. A dialog that
// opens over a page therefore takes them over and gives them back when it closes. Nothing
// happens while a text input has the focus, nor in the frame its Return or Escape gives it up.
// The highlight shows from the first arrow key until the mouse moves or a finger touches.
class UiKeyNavigator : public Component {
public:
    static constexpr float kSliderStep = 0.1f;

    // Escape. When the list is empty, Escape is left to others.
    UiCallbackList& Back() { return _back; }
    // Consulted first for every key above; returning true takes the key.
    void SetKeyHandler(std::function<bool(Key)> handler) { _keyHandler = std::move(handler); }
    // The control the first arrow key highlights (default: the top-left one).
    void SetDefault(SceneObject* control) { _default = control; }
    void SetHighlightColor(const Color& color) { _highlightColor = color; }

    void Select(SceneObject* control);
    SceneObject* Selected() const { return _selected.Get(); }
    bool HighlightShown() const;

    // The visible controls below the object, in tree order.
    std::vector<SceneObject*> Controls() const;
    // The navigator that takes the keys now, or nullptr.
    static UiKeyNavigator* Active();
    // Escape is a navigator's: the one taking the keys has back callbacks, or one ran them in
    // this frame (after which another navigator may be taking the keys).
    static bool EscapeTaken();
    // Something else of the game that may hold the keyboard (its dialogs); while it answers
    // true no navigator acts.
    static void SetKeyboardElsewhere(bool (*taken)());

    // Handles one key as if it had been pressed (tests and the frame loop); true when taken.
    bool HandleKey(Key key);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    SceneObject* Nearest(SceneObject* from, Vec2 direction) const;
    SceneObject* FirstControl() const;
    void ShowHighlight(SceneObject* control);
    void HideHighlight();
    void Press(SceneObject* control);

    UiCallbackList _back;
    std::function<bool(Key)> _keyHandler;
    Ref<SceneObject> _default;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _highlight;
    Color _highlightColor{1.0f, 0.82f, 0.2f, 1};
    uint64_t _enabledFrame = 0;
    uint64_t _enableOrder = 0;
};

// The centre of a control's widget in its root's space, and whether it can be seen: active,
// not faded out, and inside the clip regions of its panels.
bool UiControlCentre(const SceneObject& control, Vec2& centre);

}  // namespace platform
