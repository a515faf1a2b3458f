/*
 * Works out the rectangle a panel shows, in its own space and in the root's, and reports moves of
 * the clip offset. LocalCorners is the base: RootCorners transforms its result, and the view
 * getters read it when the panel doesn't clip.
 */
#include "platform/ui/UiPanel.h"

#include <algorithm>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiWidget.h"

namespace platform {

void UiPanel::SetClipOffset(Vec2 offset) {
    if (offset == _clipOffset) return;
    _clipOffset = offset;
    if (_onClipMove) {
        // Called through a copy, so the callback may replace itself with SetOnClipMove without
        // destroying the function that is running.
        auto callback = _onClipMove;
        callback(*this);
    }
}

UiRoot* UiPanel::Root() const { return Object() ? Object()->GetComponentInParent<UiRoot>() : nullptr; }

Vec2 UiPanel::ViewCenter() const {
    if (Clips()) return _clipCenter + _clipOffset;
    auto c = LocalCorners();
    return (c[0] + c[2]) * 0.5f;
}

Vec2 UiPanel::ViewSize() const {
    if (Clips()) return _clipSize;
    auto c = LocalCorners();
    return c[2] - c[0];
}

std::array<Vec2, 4> UiPanel::LocalCorners() const {
    Vec2 lo, hi;
    if (Clips() || !Object()) {
        Vec2 center = _clipCenter + _clipOffset;
        lo = center - _clipSize * 0.5f;
        hi = center + _clipSize * 0.5f;
    } else {
        // The screen, seen from the panel.
        UiRoot* root = Root();
        Vec2 half = (root ? root->VirtualSize() : Vec2(0)) * 0.5f;
        // The screen's corners are brought into panel space and boxed, so a rotated panel gets a
        // box that encloses the screen. Without a root the screen counts as zero in size.
        Mat4 toLocal = glm::inverse(UiLocalToRoot(*Object()));
        lo = Vec2(std::numeric_limits<float>::max());
        hi = Vec2(std::numeric_limits<float>::lowest());
        for (Vec2 p : {Vec2(-half.x, -half.y), Vec2(-half.x, half.y), Vec2(half.x, half.y), Vec2(half.x, -half.y)}) {
            Vec2 q = Vec2(toLocal * Vec4(p, 0, 1));
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
    }
    return {Vec2(lo.x, lo.y), Vec2(lo.x, hi.y), Vec2(hi.x, hi.y), Vec2(hi.x, lo.y)};
}

std::array<Vec2, 4> UiPanel::RootCorners() const {
    auto c = LocalCorners();
    if (!Object()) return c;
    Mat4 m = UiLocalToRoot(*Object());
    // A rotated panel's corners no longer form an upright box, so a caller that needs one must
    // take their bounds.
    for (auto& p : c) p = Vec2(m * Vec4(p, 0, 1));
    return c;
}

void UiPanel::UpdateAnchors() {
    if (!Object()) return;
    for (UiAnchor* a : Object()->GetComponentsInChildren<UiAnchor>()) a->Apply();
}

}  // namespace platform
