#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/UiCallback.h"
#include "platform/ui/UiCallbackList.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiPanel;

// Lets the content of a clipping panel (on the same object) be dragged. Moving the content moves
// the panel and its clip offset the opposite way, so the view stays where it is. After a drag the
// content glides on (momentum) and, when it is restricted to the panel, springs back so that it
// covers the view (content smaller than the view rests at the content start).
//
// Runs in real time: lists scroll while the game's time is stopped.
class UiScrollView : public Component, public UiPointerHandler {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement GetMovement() const { return _movement; }
    void SetMovement(Movement m) { _movement = m; }
    bool RestrictWithinPanel() const { return _restrict; }
    void SetRestrictWithinPanel(bool on) { _restrict = on; }
    bool Momentum() const { return _momentumOn; }
    void SetMomentum(bool on) { _momentumOn = on; }
    // The point of the content (0 to 1 on each axis) that rests on the same point of the view
    // when the content fits or is reset: (0, 1) is the top-left corner.
    Vec2 ContentStart() const { return _contentStart; }
    void SetContentStart(Vec2 pivot) { _contentStart = pivot; }

    UiPanel* Panel() const;
    // Extent of the widgets below the panel, in the panel's local space; false when there are none.
    bool ContentBounds(Vec2& lo, Vec2& hi) const;
    // Moves the content (and the panel) by delta, in the panel's parent space.
    void MoveRelative(Vec2 delta);
    // Back to the start: the content start on the view's start, motion stopped.
    void ResetPosition();
    // How far the content must move to lie within the view (zero when it does).
    Vec2 ConstraintOffset() const;
    // Moves the content within the view: at once, or by a spring. False when it already was.
    bool RestrictWithinBounds(bool instant);
    // Glides the panel to a local position; done runs when it arrives (not when another glide,
    // a drag or a reset replaces it).
    void SpringTo(Vec3 panelPosition, float strength, UiCallback done = {});
    bool IsDragging() const { return _dragging; }
    bool IsMoving() const { return _springing || glm::length(_momentum) > kStopSpeed; }

    UiCallbackList& DragStarted() { return _dragStarted; }
    UiCallbackList& DragFinished() { return _dragFinished; }
    UiCallbackList& StoppedMoving() { return _stoppedMoving; }

    void OnFrame() override;
    void OnDisabled() override;
    bool OnPointerDragStart(const UiPointerEvent& e) override;
    bool OnPointerDrag(const UiPointerEvent& e) override;
    bool OnPointerDragEnd(const UiPointerEvent& e) override;

private:
    static constexpr float kStopSpeed = 1;  // units per second
    Vec2 Mask(Vec2 v) const;
    void FinishSpring();

    Movement _movement = Movement::Vertical;
    bool _restrict = true;
    bool _momentumOn = true;
    Vec2 _contentStart{0, 1};
    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _momentum{0};
    bool _springing = false;
    Vec3 _springTarget{0};
    float _springStrength = 8;
    UiCallback _springDone;
    UiCallbackList _dragStarted, _dragFinished, _stoppedMoving;
};

}  // namespace platform
