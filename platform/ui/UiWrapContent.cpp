/*
 * Shows a long list with a fixed set of child rows. The sorts collect the children into _rows,
 * Place() spaces them out from the origin, and WrapContent() moves a row by the whole length of
 * the set once it is more than half that length from the view's centre. OnStarted() sorts once,
 * then has the panel call WrapContent() whenever its clip moves. The pointers in _rows are
 * gathered only by the sorts, so a change of children needs a new sort.
 */
#include "platform/ui/UiWrapContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiWidget.h"

namespace platform {

UiPanel* UiWrapContent::Panel() const { return Object() ? Object()->GetComponentInParent<UiPanel>() : nullptr; }

UiScrollView* UiWrapContent::ScrollView() const {
    UiPanel* p = Panel();
    return p && p->Object() ? p->Object()->GetComponent<UiScrollView>() : nullptr;
}

bool UiWrapContent::Horizontal() const {
    UiScrollView* s = ScrollView();
    return s && s->GetMovement() == UiScrollView::Movement::Horizontal;
}

void UiWrapContent::OnStarted() {
    SortBasedOnScrollMovement();
    if (UiPanel* p = Panel()) {
        // The panel keeps the callback, so it captures a Ref and checks it on each move instead of
        // relying on a plain this.
        Ref<UiWrapContent> self(this);
        p->SetOnClipMove([self](UiPanel&) {
            if (UiWrapContent* w = self.Get()) w->WrapContent();
        });
    }
}

void UiWrapContent::SortBasedOnScrollMovement() {
    _rows.clear();
    if (!Object()) return;
    for (auto& c : Object()->Children())
        if (!c->IsDestroyed()) _rows.push_back(c.get());
    const bool h = Horizontal();
    std::stable_sort(_rows.begin(), _rows.end(), [h](SceneObject* a, SceneObject* b) {
        const Vec3 pa = a->GetTransform().LocalPosition(), pb = b->GetTransform().LocalPosition();
        // With y up, the top row of a vertical list has the largest y and comes first; rows at
        // equal positions keep their child order.
        return h ? pa.x < pb.x : pa.y > pb.y;
    });
    Place();
}

void UiWrapContent::SortAlphabetically() {
    _rows.clear();
    if (!Object()) return;
    for (auto& c : Object()->Children())
        if (!c->IsDestroyed()) _rows.push_back(c.get());
    std::stable_sort(_rows.begin(), _rows.end(), [](SceneObject* a, SceneObject* b) { return a->Name() < b->Name(); });
    Place();
}

void UiWrapContent::Place() {
    const bool h = Horizontal();
    for (size_t i = 0; i < _rows.size(); ++i) {
        Transform& t = _rows[i]->GetTransform();
        // With an item size of 100, row 3 lands at x = 300 or y = -300. The cross axis is reset to
        // 0 and z is kept.
        const float along = static_cast<float>(i) * static_cast<float>(_itemSize);
        Vec3 p = t.LocalPosition();
        if (h) p = {along, 0, p.z};
        else p = {0, -along, p.z};
        t.SetLocalPosition(p);
    }
    WrapContent();
}

int UiWrapContent::RealIndexOf(const SceneObject& row) const {
    const Vec3 p = row.GetTransform().LocalPosition();
    const float along = Horizontal() ? p.x : -p.y;
    // Rounds to the nearest slot: y = -290 with an item size of 100 gives index 3. SetItemSize()
    // keeps the divisor at 1 or more.
    return static_cast<int>(std::lround(along / static_cast<float>(_itemSize)));
}

void UiWrapContent::UpdateItem(SceneObject& row, int wrapIndex) {
    if (onInitializeItem) onInitializeItem(row, wrapIndex, RealIndexOf(row));
}

void UiWrapContent::WrapContent() {
    UiPanel* panel = Panel();
    SceneObject* self = Object();
    if (!panel || !self || !panel->Object() || _rows.empty()) return;
    // The view in this object's space.
    const Mat4 toSelf = glm::inverse(UiLocalToRoot(*self));
    // Starts inverted, so the first corner sets both bounds.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (Vec2 c : panel->RootCorners()) {
        Vec2 q = Vec2(toSelf * Vec4(c, 0, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    const bool h = Horizontal();
    const int axis = h ? 0 : 1;
    const float center = (lo[axis] + hi[axis]) * 0.5f;
    const float extent = static_cast<float>(_itemSize) * static_cast<float>(_rows.size()) * 0.5f;
    // Equal bounds, as by default, mean no limit.
    const bool limited = _minIndex < _maxIndex;
    UiSystem* ui = UiSystem::Current();

    for (size_t i = 0; i < _rows.size(); ++i) {
        SceneObject& row = *_rows[i];
        Transform& t = row.GetTransform();
        Vec3 p = t.LocalPosition();
        float distance = p[axis] - center;
        float shift = 0;
        // Five rows of 100 give an extent of 250. With the centre at y = -300, the row at y = 0 is
        // 300 away, so it moves by -500 to y = -500 and becomes index 5.
        if (distance < -extent) shift = extent * 2;
        else if (distance > extent) shift = -extent * 2;
        if (shift != 0) {
            Vec3 moved = p;
            moved[axis] += shift;
            float along = h ? moved.x : -moved.y;
            int real = static_cast<int>(std::lround(along / static_cast<float>(_itemSize)));
            if (!limited || (real >= _minIndex && real <= _maxIndex)) {
                t.SetLocalPosition(moved);
                distance += shift;
                // Must follow SetLocalPosition(), since UpdateItem() works out the real index from
                // the row's position.
                UpdateItem(row, static_cast<int>(i));
            }
        }
        // Runs after the move, so it judges the new position, with a margin of one item beyond
        // each edge of the view.
        if (_cull && !(ui && ui->IsPressed(&row))) {
            const float min = lo[axis] - static_cast<float>(_itemSize), max = hi[axis] + static_cast<float>(_itemSize);
            const float at = t.LocalPosition()[axis];
            row.SetActive(at > min && at < max);
        }
    }
}

}  // namespace platform
