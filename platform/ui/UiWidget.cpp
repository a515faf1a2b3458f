#include "platform/ui/UiWidget.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"

namespace platform {

Mat4 UiLocalToRoot(const SceneObject& object) {
    // Roots keep an identity transform, so world space is the root's space; the product stops
    // at the root so a root placed elsewhere still works.
    Mat4 m(1.0f);
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o->GetComponent<UiRoot>()) break;
        m = o->GetTransform().LocalMatrix() * m;
    }
    return m;
}

void UiWidget::SetSize(Vec2 size) {
    size = glm::max(size, Vec2(0));
    if (size == _size) return;
    _size = size;
    OnSizeChanged();
}

std::array<Vec2, 4> UiWidget::LocalCorners() const {
    Vec2 a = LocalMin(), b = LocalMax();
    return {Vec2(a.x, a.y), Vec2(a.x, b.y), Vec2(b.x, b.y), Vec2(b.x, a.y)};
}

std::array<Vec2, 4> UiWidget::RootCorners() const {
    auto c = LocalCorners();
    if (!Object()) return c;
    Mat4 m = UiLocalToRoot(*Object());
    for (auto& p : c) p = Vec2(m * Vec4(p, 0, 1));
    return c;
}

bool UiWidget::ContainsRootPoint(Vec2 p) const {
    // Inside a convex quad: on the same side of all four edges.
    auto c = RootCorners();
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = c[i], b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0) continue;
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

UiPanel* UiWidget::OwnerPanel() const { return Object() ? Object()->GetComponentInParent<UiPanel>() : nullptr; }

UiRoot* UiWidget::Root() const { return Object() ? Object()->GetComponentInParent<UiRoot>() : nullptr; }

}  // namespace platform
