/*
 * Turns the end of a drag, or a direct request, into a glide of the scroll view that brings one
 * child to the view's centre. Enabling subscribes Recenter to the view's drag end. Recenter picks
 * the nearest child and hands it to CenterOn, which starts the spring and reports through the
 * finished callbacks.
 */
#include "platform/ui/UiCenterOnChild.h"

#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidget.h"

namespace platform {

UiScrollView* UiCenterOnChild::ScrollView() const {
    UiPanel* panel = Object() ? Object()->GetComponentInParent<UiPanel>() : nullptr;
    return panel && panel->Object() ? panel->Object()->GetComponent<UiScrollView>() : nullptr;
}

void UiCenterOnChild::OnEnabled() {
    UiScrollView* view = ScrollView();
    if (!view) return;
    _onDragFinished = view->DragFinished().Add([this] { Recenter(); });
    _subscribed = view;
}

void UiCenterOnChild::OnDisabled() {
    // Uses the view remembered at enabling: a new lookup could find a different one if the object
    // has moved in the tree.
    if (UiScrollView* view = _subscribed.Get()) view->DragFinished().Remove(_onDragFinished);
    _subscribed.Reset();
}

void UiCenterOnChild::Recenter() {
    UiScrollView* view = ScrollView();
    UiPanel* panel = view ? view->Panel() : nullptr;
    SceneObject* self = Object();
    if (!panel || !self) return;
    const Vec2 center = panel->ViewCenter();
    const Mat4 toPanel = glm::inverse(UiLocalToRoot(*panel->Object()));
    SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& child : self->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        Vec2 p = Vec2(toPanel * UiLocalToRoot(*child) * Vec4(0, 0, 0, 1));
        float d = glm::length(p - center);
        if (d < best) {
            best = d;
            nearest = child.get();
        }
    }
    // With no active child this passes null, and CenterOn then clears the centred object and runs
    // the finished callbacks at once.
    CenterOn(nearest);
}

void UiCenterOnChild::CenterOn(SceneObject* child) {
    _centered = child;
    UiScrollView* view = ScrollView();
    UiPanel* panel = view ? view->Panel() : nullptr;
    if (!child || !panel) {
        _finished.Invoke();
        return;
    }
    const Mat4 toPanel = glm::inverse(UiLocalToRoot(*panel->Object()));
    Vec2 p = Vec2(toPanel * UiLocalToRoot(*child) * Vec4(0, 0, 0, 1));
    // The panel moves, not the child: with the view centre at x 100 and the child at x 340 the
    // offset is -240, so the panel's local x drops by 240.
    Vec2 offset = panel->ViewCenter() - p;
    if (view->GetMovement() == UiScrollView::Movement::Horizontal) offset.y = 0;
    if (view->GetMovement() == UiScrollView::Movement::Vertical) offset.x = 0;
    Vec3 target = panel->GetTransform().LocalPosition() + Vec3(offset, 0);
    // The glide may end after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Ref<UiCenterOnChild> self(this);
    view->SpringTo(target, _strength, UiCallback([self] {
        if (UiCenterOnChild* c = self.Get()) c->_finished.Invoke();
    }));
}

}  // namespace platform
