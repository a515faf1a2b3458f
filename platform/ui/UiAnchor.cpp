/*
 * Takes the target's corners in root space, brings them into the space of the object's parent, and
 * places or stretches the object against their bounding box. AnchorTo and StretchTo store the mode
 * with its values and apply at once only if the component is active; otherwise OnEnabled applies
 * them later.
 */
#include "platform/ui/UiAnchor.h"

#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiWidget.h"

namespace platform {

void UiAnchor::AnchorTo(Side side, Vec2 offset) {
    _mode = Mode::Point;
    _side = side;
    _offset = offset;
    if (IsActiveAndEnabled()) Apply();
}

void UiAnchor::StretchTo(Vec4 insets) {
    _mode = Mode::Stretch;
    _insets = insets;
    if (IsActiveAndEnabled()) Apply();
}

void UiAnchor::Apply() {
    SceneObject* self = Object();
    if (!self) return;
    UiRoot* root = self->GetComponentInParent<UiRoot>();
    // An anchor with no root above it, or on the root's own object, does nothing.
    if (!root || root->Object() == self) return;

    // The target's rectangle in root space.
    std::array<Vec2, 4> corners;
    SceneObject* target = _target.Get();
    if (UiWidget* w = target ? target->GetComponent<UiWidget>() : nullptr) {
        corners = w->RootCorners();
    } else if (UiPanel* p = target ? target->GetComponent<UiPanel>() : nullptr) {
        corners = p->RootCorners();
    } else {
        Vec2 half = root->VirtualSize() * 0.5f;
        corners = {Vec2(-half.x, -half.y), Vec2(-half.x, half.y), Vec2(half.x, half.y), Vec2(half.x, -half.y)};
    }
    // ...and in the space the object's position lives in.
    Mat4 toParent(1.0f);
    if (SceneObject* parent = self->Parent()) toParent = glm::inverse(UiLocalToRoot(*parent));
    // Starts inverted so that the first corner sets both bounds. A target rotated against the
    // parent counts as its axis-aligned bounding box.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (Vec2 c : corners) {
        Vec2 q = Vec2(toParent * Vec4(c, 0, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }

    Transform& t = GetTransform();
    const float z = t.LocalPosition().z;
    if (_mode == Mode::Point) {
        // Indexed by Side, so the order must match the enum. Each entry is a fraction of the
        // rectangle from its bottom-left: with lo (-400, -300) and hi (400, 300), TopRight is (1,
        // 1) and gives (400, 300) before the offset.
        static constexpr Vec2 kSides[] = {{0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0.5f, 0.5f}};
        Vec2 f = kSides[static_cast<int>(_side)];
        Vec2 p = lo + (hi - lo) * f + _offset;
        t.SetLocalPosition({p.x, p.y, z});
        return;
    }
    lo += Vec2(_insets.x, _insets.y);
    hi -= Vec2(_insets.z, _insets.w);
    // Insets wider than the target give a size of 0, not a negative one.
    Vec2 size = glm::max(hi - lo, Vec2(0));
    if (UiWidget* w = self->GetComponent<UiWidget>()) {
        w->SetSize(size);
        // The position is where the pivot lies, so it moves from the bottom-left corner by the
        // pivot's share of the size.
        Vec2 p = lo + w->Pivot() * size;
        t.SetLocalPosition({p.x, p.y, z});
    } else if (UiPanel* p = self->GetComponent<UiPanel>()) {
        Vec2 c = (lo + hi) * 0.5f;
        t.SetLocalPosition({c.x, c.y, z});
        p->SetClipRegion(Vec2(0) - p->ClipOffset(), size);
    }
}

}  // namespace platform
