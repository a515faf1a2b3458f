/*
 * Flattens a root's object tree into a sorted list of widgets, which serves both drawing and
 * pointer tests. Visit walks the tree parents first, opening a group at each panel and passing
 * matrix, alpha and group down. Build then sorts the groups and their items and publishes them in
 * the public vectors. HitTest reads those vectors backwards, so it answers for the tree as it was
 * at the last Build.
 */
#include "platform/ui/UiDrawOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiPointerHandler.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiWidget.h"

namespace platform {

void UiDrawOrder::Build(UiRoot& root) {
    _groups.clear();
    _items.clear();
    _order = 0;
    if (root.Object()) Visit(*root.Object(), Mat4(1.0f), 1.0f, -1, true);

    std::vector<int> groupOrder(_groups.size());
    std::iota(groupOrder.begin(), groupOrder.end(), 0);
    std::stable_sort(groupOrder.begin(), groupOrder.end(), [&](int a, int b) {
        // Lower depths come first; panels of equal depth keep the order in which the tree walk met
        // them.
        const Group& ga = _groups[static_cast<size_t>(a)];
        const Group& gb = _groups[static_cast<size_t>(b)];
        return ga.depth != gb.depth ? ga.depth < gb.depth : ga.order < gb.order;
    });
    // Turns the sorted order inside out, from old group index to new position. With depths 5, 0, 2
    // the sorted order is 1, 2, 0, so the ranks are 2, 0, 1. Items must get their new group
    // numbers before they are sorted by them.
    std::vector<int> rank(_groups.size());
    for (size_t i = 0; i < groupOrder.size(); ++i) rank[static_cast<size_t>(groupOrder[i])] = static_cast<int>(i);
    for (Item& it : _items) it.group = rank[static_cast<size_t>(it.group)];
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });

    groups.resize(_groups.size());
    for (size_t i = 0; i < groupOrder.size(); ++i) {
        groups[i] = _groups[static_cast<size_t>(groupOrder[i])];
        groups[i].count = 0;
    }
    // Items of a group are now adjacent, so a start and a count describe it. A panel without
    // widgets keeps a count of 0.
    for (size_t i = 0; i < _items.size(); ++i) {
        Group& g = groups[static_cast<size_t>(_items[i].group)];
        if (g.count == 0) g.first = i;
        ++g.count;
    }
    items.swap(_items);
}

void UiDrawOrder::Visit(SceneObject& object, const Mat4& parent, float alpha, int group, bool isRoot) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // The root's own transform is left out, which makes its local space the root space of the
    // matrices, clip rectangles and hit points.
    const Mat4 m = isRoot ? Mat4(1.0f) : parent * object.GetTransform().LocalMatrix();
    alpha *= UiElement::ObjectAlpha(object);

    bool takesPointer = false;
    UiPanel* panel = nullptr;
    for (auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (!takesPointer && c->Enabled() && dynamic_cast<UiPointerHandler*>(c.get())) takesPointer = true;
        if (!panel && c->Enabled())
            if (auto* p = dynamic_cast<UiPanel*>(c.get())) panel = p;
    }
    if (panel) {
        Group g;
        g.panel = panel;
        g.depth = panel->Depth();
        g.order = static_cast<int>(_groups.size());
        // Points into _groups, so it may be used only until the push_back below, which can move
        // the elements.
        const Group* outer = group >= 0 ? &_groups[static_cast<size_t>(group)] : nullptr;
        if (panel->Clips()) {
            auto local = panel->LocalCorners();
            // The clip is the upright box around the four transformed corners, so a rotated panel
            // clips to its bounding box.
            Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
            for (Vec2 p : local) {
                Vec2 q = Vec2(m * Vec4(p, 0, 1));
                lo = glm::min(lo, q);
                hi = glm::max(hi, q);
            }
            // A nested panel can only narrow the clip: 0 to 100 outside and 80 to 150 inside leave
            // 80 to 100.
            if (outer && outer->clipped) {
                lo = glm::max(lo, outer->clipMin);
                hi = glm::min(hi, outer->clipMax);
            }
            g.clipped = true;
            g.clipMin = lo;
            // Rectangles that don't overlap would give a maximum below the minimum; raising it to
            // the minimum leaves an empty area instead of an inverted one.
            g.clipMax = glm::max(hi, lo);
        } else if (outer) {
            g.clipped = outer->clipped;
            g.clipMin = outer->clipMin;
            g.clipMax = outer->clipMax;
        }
        _groups.push_back(g);
        group = static_cast<int>(_groups.size()) - 1;
    }
    // Widgets with no enabled panel on their object or above it have no group and are left out of
    // the list.
    if (group >= 0) {
        for (auto& c : object.Components()) {
            auto* w = dynamic_cast<UiWidget*>(c.get());
            if (!w || w->IsDestroyed() || !w->Enabled()) continue;
            Item it;
            it.widget = w;
            it.toRoot = m;
            it.alpha = alpha;
            it.group = group;
            it.depth = w->Depth();
            it.order = _order++;
            // One enabled pointer handler makes all the widgets on its object take the pointer.
            it.takesPointer = takesPointer || w->BlocksPointer();
            _items.push_back(it);
        }
    }
    for (auto& child : object.Children()) Visit(*child, m, alpha, group, false);
}

// The result points into items and is valid only until the next Build.
const UiDrawOrder::Item* UiDrawOrder::HitTest(Vec2 point) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->takesPointer) continue;
        const Group& g = groups[static_cast<size_t>(it->group)];
        if (g.clipped && (point.x < g.clipMin.x || point.y < g.clipMin.y || point.x > g.clipMax.x || point.y > g.clipMax.y))
            continue;
        auto c = it->widget->LocalCorners();
        float sign = 0;
        bool inside = true;
        for (int i = 0; i < 4 && inside; ++i) {
            Vec2 a = Vec2(it->toRoot * Vec4(c[static_cast<size_t>(i)], 0, 1));
            Vec2 b = Vec2(it->toRoot * Vec4(c[static_cast<size_t>((i + 1) % 4)], 0, 1));
            // The sign tells on which side of the edge the point lies; inside means the same side
            // for all edges, whichever way the corners wind. For a square from 0 to 10, point (5,
            // 5) gives 50 at each edge, while (15, 5) gives 50 and then -50.
            float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            if (cross == 0) continue;
            if (sign == 0) sign = cross;
            else if ((cross > 0) != (sign > 0)) inside = false;
        }
        // The sign stays 0 when no edge gave a side, as with a widget collapsed to a point, and
        // that is no hit.
        if (inside && sign != 0) return &*it;
    }
    return nullptr;
}

}  // namespace platform
