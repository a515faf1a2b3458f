#pragma once
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RuntimeSystem.h"
#include "platform/math/Math.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class SceneObject;
class UiRoot;
class UiTextInput;

// What the toolkit did in the last frame.
struct UiStats {
    int roots = 0;
    int widgets = 0;  // drawn
    int quads = 0;
};

// The toolkit's place in the frame loop. At the start of each frame, right after input is read
// and before any component runs, it hands touches (the mouse counts as finger 0) to the widgets
// under them and typed text to the focused text input; game code asks IsFingerOnUi or
// PointerOverUi so the 3D world ignores what the widgets took. Later in the frame it draws every
// root onto the renderer's screen canvas, over the 3D picture.
class UiSystem : public RuntimeSystem {
public:
    // Screen pixels a finger must move before a press turns into a drag.
    static constexpr float kDragThreshold = 8;

    UiSystem();
    ~UiSystem() override;

    static UiSystem* Current();

    // After input (-100), before everything else; drawing happens before the renderer's pass so
    // the immediate-mode GUI, which draws later, lies on top.
    int Priority() const override { return -50; }
    void BeginFrame() override;
    void Render() override;

    // The finger pressed on a widget and is held or was lifted this frame.
    bool IsFingerOnUi(int finger) const;
    // Any finger on a widget, or the mouse over one.
    bool PointerOverUi() const { return _pointerOverUi; }
    // The object of the widget that takes the pointer at a screen position, or nullptr.
    SceneObject* HitTest(Vec2 screenPosition);
    // The object a finger pressed, while it is held.
    SceneObject* PressedObject(int finger = 0) const;
    bool IsPressed(const SceneObject* object) const;

    UiTextInput* Focused() const;
    void SetFocus(UiTextInput* input);
    // A text input had the keyboard at the start of this frame: its Return or Escape is not
    // also a key for the page.
    bool TextInputHadKeys() const { return _textInputHadKeys; }

    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    const UiStats& Stats() const { return _stats; }

private:
    struct Finger {
        Ref<SceneObject> target;
        Ref<SceneObject> dragObject;
        UiRoot* root = nullptr;
        Vec2 start{0};
        Vec2 last{0};
        bool dragging = false;
        bool endedThisFrame = false;
    };
    struct Hit {
        SceneObject* object = nullptr;
        UiRoot* root = nullptr;
    };
    Hit HitAt(Vec2 screen);
    void UpdateAnchors();
    void HandleTouches();
    void HandleKeyboard();
    UiPointerEvent MakeEvent(int finger, const Finger& f, Vec2 screen, Vec2 screenDelta) const;

    std::map<int, Finger> _fingers;
    Ref<SceneObject> _focused;
    bool _pointerOverUi = false;
    bool _textInputHadKeys = false;
    bool _inputEnabled = true;
    Vec2 _lastScreenSize{0};
    UiStats _stats;
    UiDrawOrder _order;
    std::vector<UiRoot*> _sortedRoots;
};

}  // namespace platform
