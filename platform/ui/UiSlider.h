#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCallbackList.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class SceneObject;
class UiWidget;

// A value from 0 to 1 chosen along the slider's own widget (its track): pressing or dragging
// sets the value at the finger. The foreground widget (a filled sprite, or any widget, which is
// sized) shows the value, the thumb object moves to it. With Steps above 1 the value snaps to
// Steps evenly spaced values. The change callbacks run on every change, with Current() set.
class UiSlider : public Component, public UiPointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    float Value() const { return _value; }
    void SetValue(float value);
    int Steps() const { return _steps; }
    void SetSteps(int steps) { _steps = steps; }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d) { _direction = d; }
    void SetForeground(UiWidget* widget);
    void SetThumb(SceneObject* thumb);

    UiCallbackList& Changed() { return _changed; }
    static UiSlider* Current();

    void OnEnabled() override { Show(); }
    bool OnPointerPress(const UiPointerEvent& e) override;
    bool OnPointerDragStart(const UiPointerEvent&) override { return true; }
    bool OnPointerDrag(const UiPointerEvent& e) override;

private:
    void SetFromPointer(const UiPointerEvent& e);
    void Show();

    float _value = 0;
    int _steps = 0;
    Direction _direction = Direction::Horizontal;
    Ref<UiWidget> _foreground;
    Ref<SceneObject> _thumb;
    float _foregroundFullSize = -1;
    UiCallbackList _changed;
};

}  // namespace platform
