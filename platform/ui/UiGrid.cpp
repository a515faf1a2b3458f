/*
 * Lays out the children of its object in rows or columns of fixed-size cells, either on request or
 * in the late frame when a layout is pending. Children that are passed over take no cell, so they
 * leave no gap.
 */
#include "platform/ui/UiGrid.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

void UiGrid::OnLateFrame() {
    if (_pending) Reposition();
}

void UiGrid::Reposition() {
    // Cleared first, so a request made by a repositioned callback survives until the next late
    // frame.
    _pending = false;
    SceneObject* self = Object();
    if (!self) return;
    std::vector<SceneObject*> cells;
    for (auto& child : self->Children())
        if (!child->IsDestroyed() && (!_hideInactive || child->ActiveSelf())) cells.push_back(child.get());
    if (_sorting == Sorting::ByName)
        std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) { return a->Name() < b->Name(); });
    else if (_sorting == Sorting::Custom && _less)
        std::stable_sort(cells.begin(), cells.end(), [&](SceneObject* a, SceneObject* b) { return _less(*a, *b); });

    for (size_t i = 0; i < cells.size(); ++i) {
        int index = static_cast<int>(i);
        int along = _maxPerLine > 0 ? index % _maxPerLine : index;
        int line = _maxPerLine > 0 ? index / _maxPerLine : 0;
        Transform& t = cells[i]->GetTransform();
        float z = t.LocalPosition().z;
        if (_arrangement == Arrangement::Horizontal)
            t.SetLocalPosition({along * _cellWidth, -line * _cellHeight, z});
        else
            t.SetLocalPosition({line * _cellWidth, -along * _cellHeight, z});
    }
    _repositioned.Invoke();
}

}  // namespace platform
