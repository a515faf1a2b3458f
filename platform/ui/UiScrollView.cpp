/*
 * Scrolls a panel's content by drag, momentum and spring, all through MoveRelative. A drag
 * measures a velocity, its end turns that into momentum, and OnFrame then plays out either a
 * spring or the momentum, and neither during a drag. ConstraintOffset gives the move that would
 * bring the content back to the view's edges; RestrictWithinBounds applies it at once or as a
 * spring.
 */
#include "platform/ui/UiScrollView.h"

#include <cmath>
#include <limits>

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiWidget.h"

namespace platform {

UiPanel* UiScrollView::Panel() const { return Object() ? Object()->GetComponent<UiPanel>() : nullptr; }

Vec2 UiScrollView::Mask(Vec2 v) const {
    if (_movement == Movement::Horizontal) v.y = 0;
    if (_movement == Movement::Vertical) v.x = 0;
    return v;
}

// Without widgets lo and hi keep their extreme start values, so callers must check the result.
bool UiScrollView::ContentBounds(Vec2& lo, Vec2& hi) const {
    SceneObject* self = Object();
    if (!self) return false;
    lo = Vec2(std::numeric_limits<float>::max());
    hi = Vec2(std::numeric_limits<float>::lowest());
    bool any = false;
    const Mat4 toPanel = glm::inverse(UiLocalToRoot(*self));
    for (auto& child : self->Children())
        for (UiWidget* w : child->GetComponentsInChildren<UiWidget>()) {
            Mat4 m = toPanel * UiLocalToRoot(*w->Object());
            for (Vec2 c : w->LocalCorners()) {
                Vec2 p = Vec2(m * Vec4(c, 0, 1));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            any = true;
        }
    return any;
}

void UiScrollView::MoveRelative(Vec2 delta) {
    UiPanel* panel = Panel();
    if (!panel || delta == Vec2(0)) return;
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + Vec3(delta, 0));
    // The children move with the panel, so their bounds in panel space stay the same and the view
    // moves over them: 30 up for the panel is 30 down for the offset.
    panel->SetClipOffset(panel->ClipOffset() - delta);
}

Vec2 UiScrollView::ConstraintOffset() const {
    UiPanel* panel = Panel();
    Vec2 lo, hi;
    if (!panel || !ContentBounds(lo, hi)) return Vec2(0);
    Vec2 viewCenter = panel->ViewCenter();
    Vec2 half = glm::max(panel->ViewSize() * 0.5f - panel->ClipSoftness(), Vec2(0));
    Vec2 vlo = viewCenter - half, vhi = viewCenter + half;
    Vec2 offset(0);
    for (int axis = 0; axis < 2; ++axis) {
        float size = hi[axis] - lo[axis], view = vhi[axis] - vlo[axis];
        // Content that fits the view is placed by _contentStart: 30 to 70 in a view of 0 to 100
        // moves by -30 for 0, by 0 for 0.5 and by 30 for 1. Larger content moves just to close a
        // gap: 20 to 220 gives -20.
        if (size <= view) {
            float p = _contentStart[axis];
            offset[axis] = (vlo[axis] + view * p) - (lo[axis] + size * p);
        } else if (lo[axis] > vlo[axis]) {
            offset[axis] = vlo[axis] - lo[axis];
        } else if (hi[axis] < vhi[axis]) {
            offset[axis] = vhi[axis] - hi[axis];
        }
    }
    return Mask(offset);
}

void UiScrollView::ResetPosition() {
    UiPanel* panel = Panel();
    Vec2 lo, hi;
    _momentum = _velocity = Vec2(0);
    _springing = false;
    _springDone = {};
    if (!panel || !ContentBounds(lo, hi)) return;
    Vec2 viewCenter = panel->ViewCenter();
    Vec2 half = glm::max(panel->ViewSize() * 0.5f - panel->ClipSoftness(), Vec2(0));
    Vec2 vlo = viewCenter - half, view = half * 2.0f, size = hi - lo;
    Vec2 offset = (vlo + view * _contentStart) - (lo + size * _contentStart);
    MoveRelative(Mask(offset));
}

bool UiScrollView::RestrictWithinBounds(bool instant) {
    Vec2 offset = ConstraintOffset();
    if (glm::length(offset) < 0.01f) return false;
    _momentum = Vec2(0);
    if (instant) MoveRelative(offset);
    else SpringTo(GetTransform().LocalPosition() + Vec3(offset, 0), 13);
    return true;
}

void UiScrollView::SpringTo(Vec3 panelPosition, float strength, UiCallback done) {
    _springing = true;
    _springTarget = panelPosition;
    _springStrength = strength > 0 ? strength : 8;
    _springDone = std::move(done);
    _momentum = Vec2(0);
}

void UiScrollView::FinishSpring() {
    _springing = false;
    // Moved out and cleared before the call, because done may start a new spring with a callback
    // of its own, which must not be wiped afterwards.
    UiCallback done = std::move(_springDone);
    _springDone = {};
    if (done) done();
}

void UiScrollView::OnDisabled() {
    _dragging = false;
    _momentum = Vec2(0);
}

void UiScrollView::OnFrame() {
    const float dt = FrameTime::RealDelta();
    if (_dragging || dt <= 0) return;
    if (_springing) {
        Vec3 pos = GetTransform().LocalPosition();
        // Covers a share of the remaining way that depends on the time passed: strength 13 and
        // 0.016 s give about 19 %. The last half unit is jumped, which ends the spring and makes
        // the comparison below exact.
        Vec3 next = glm::mix(pos, _springTarget, 1.0f - std::exp(-_springStrength * dt));
        if (glm::length(Vec2(_springTarget - next)) < 0.5f) next = _springTarget;
        MoveRelative(Vec2(next - pos));
        if (next == _springTarget) {
            FinishSpring();
            // done may have set off another movement, in which case the content hasn't stopped
            // yet.
            if (!_springing && !IsMoving()) _stoppedMoving.Invoke();
        }
        return;
    }
    if (glm::length(_momentum) > kStopSpeed) {
        MoveRelative(Mask(_momentum * dt));
        _momentum *= std::exp(-6.0f * dt);
        if (_restrict && glm::length(ConstraintOffset()) > 0.01f) _momentum *= std::exp(-20.0f * dt);
        if (glm::length(_momentum) <= kStopSpeed) {
            _momentum = Vec2(0);
            // If a spring back to the bounds is started here, the stop is left for the end of that
            // spring.
            if (!(_restrict && RestrictWithinBounds(false))) _stoppedMoving.Invoke();
        }
    }
}

bool UiScrollView::OnPointerDragStart(const UiPointerEvent&) {
    if (!Panel()) return false;
    _dragging = true;
    _velocity = _momentum = Vec2(0);
    if (_springing) {
        _springing = false;
        _springDone = {};
    }
    _dragStarted.Invoke();
    return true;
}

bool UiScrollView::OnPointerDrag(const UiPointerEvent& e) {
    if (!_dragging) return false;
    Vec2 d = Mask(e.delta);
    if (_restrict) {
        // Past an edge the content follows the finger at half speed.
        Vec2 over = ConstraintOffset();
        // over points back to the bounds, so a move against it is halved: with -20, a drag of 10
        // becomes 5 and one of -10 stays.
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0 && (over[axis] > 0) != (d[axis] > 0)) d[axis] *= 0.5f;
    }
    MoveRelative(d);
    const float dt = FrameTime::RealDelta();
    if (dt > 0) _velocity = glm::mix(_velocity, d / dt, 0.5f);
    return true;
}

bool UiScrollView::OnPointerDragEnd(const UiPointerEvent&) {
    if (!_dragging) return false;
    _dragging = false;
    _momentum = _momentumOn ? _velocity : Vec2(0);
    _velocity = Vec2(0);
    _dragFinished.Invoke();
    // A _dragFinished callback may have called SpringTo; that spring must not be replaced by one
    // to the bounds.
    if (!_springing && glm::length(_momentum) <= kStopSpeed) {
        _momentum = Vec2(0);
        if (!(_restrict && RestrictWithinBounds(false))) _stoppedMoving.Invoke();
    }
    return true;
}

}  // namespace platform
