/*
 * Keeps a small ring of rows around the centre of a scrolling panel. A sort collects the children
 * into mChildren and lays them out, and after that each clip move runs WrapRows, which shifts rows
 * by the whole table's height and refills them. A row's real index is not stored: it is worked out
 * from its y, _tableTop and _itemSize, so a row must be put in place before it is filled. Jumps
 * (Reset, ScrollToIndex) move the panel and its clip offset together, lay the rows out afresh and
 * fill them all.
 */
#include "ui/KVWrapTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiWidget.h"

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// The sort has to come first, because it looks up the panel and collects the rows that WrapContent
// works on. mFirstTime is still true during this first wrap, so rows that stay in place are filled
// too; later wraps fill only the rows they move.
void KVWrapTable::OnStarted() {
    SortBasedOnScrollMovement();
    WrapContent();
    if (platform::UiPanel* panel = mPanel.Get(); panel && mScroll) {
        // The callback goes through a Ref, so a clip move after this table is gone does nothing.
        platform::Ref<KVWrapTable> self(this);
        panel->SetOnClipMove([self](platform::UiPanel& p) {
            if (KVWrapTable* t = self.Get()) t->OnMove(p);
        });
    }
    mFirstTime = false;
}

void KVWrapTable::OnMove(platform::UiPanel&) { WrapContent(); }

bool KVWrapTable::CacheScrollView() {
    mPanel = Object()->GetComponentInParent<platform::UiPanel>();
    platform::UiPanel* panel = mPanel.Get();
    // Both references are stored even when the result is false, so OnStarted can still listen to a
    // panel whose scroll view moves some other way. In that case the sorts return early and leave
    // mChildren as it was.
    mScroll = panel ? panel->Object()->GetComponent<platform::UiScrollView>() : nullptr;
    platform::UiScrollView* scroll = mScroll.Get();
    if (!scroll) return false;
    switch (scroll->GetMovement()) {
        case platform::UiScrollView::Movement::Horizontal: mHorizontal = true; return true;
        case platform::UiScrollView::Movement::Vertical: mHorizontal = false; return true;
        default: return false;
    }
}

void KVWrapTable::CollectChildren() {
    mChildren.clear();
    for (const auto& child : Object()->Children())
        if (!child->IsDestroyed()) mChildren.emplace_back(child.get());
}

void KVWrapTable::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    CollectChildren();
    const bool horizontal = mHorizontal;
    // Left to right for a horizontal view, otherwise top first, as y grows upwards. Being stable,
    // the sort leaves rows at equal positions in child order.
    std::stable_sort(mChildren.begin(), mChildren.end(), [horizontal](const auto& a, const auto& b) {
        const Vec3 pa = a->GetTransform().LocalPosition(), pb = b->GetTransform().LocalPosition();
        return horizontal ? pa.x < pb.x : pa.y > pb.y;
    });
    ResetChildPositions();
}

// WrapRows renames the rows it moves to their real index, so after scrolling this sorts by those
// names.
void KVWrapTable::SortAlphabetically() {
    if (!CacheScrollView()) return;
    CollectChildren();
    std::stable_sort(mChildren.begin(), mChildren.end(), [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    ResetChildPositions();
}

float KVWrapTable::HalfView() const {
    platform::UiPanel* panel = mPanel.Get();
    return panel ? panel->ViewSize().y * 0.5f - panel->ClipSoftness().y : 0;
}

// Stacks the rows downwards whichever way the view scrolls, and sets x and z to 0. With a view 600
// high and no softness the top is 300, so rows of 100 go to 300, 200, 100 and so on. Nothing is
// filled here; callers do that afterwards.
void KVWrapTable::ResetChildPositions() {
    _tableTop = HalfView();
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (SceneObject* row = mChildren[i].Get())
            row->GetTransform().SetLocalPosition({0, _tableTop - static_cast<float>(i) * static_cast<float>(_itemSize), 0});
}

// With a top of 300 and rows of 100, y = -1700 gives -2000 / 100 = -20, so index 20. The sign is
// dropped, so a place one row above the top also gives 1; WrapRows therefore checks the top
// separately.
int KVWrapTable::CalculateRealIndex(float y) const {
    // Halves go to the even neighbour.
    return static_cast<int>(std::fabs(std::nearbyint((static_cast<double>(y) - _tableTop) / _itemSize)));
}

int KVWrapTable::CalculateRealIndex(const SceneObject& row) const {
    return CalculateRealIndex(row.GetTransform().LocalPosition().y);
}

// The real index comes from where the row stands now, so move the row before calling this.
void KVWrapTable::UpdateItem(SceneObject& row, int index) {
    if (onInitializeItem) onInitializeItem(row, index, CalculateRealIndex(row));
}

void KVWrapTable::RefreshData() {
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (SceneObject* row = mChildren[i].Get()) UpdateItem(*row, static_cast<int>(i));
}

void KVWrapTable::WrapContent() { WrapRows(mFirstTime); }

void KVWrapTable::WrapRows(bool fillStaying) {
    platform::UiPanel* panel = mPanel.Get();
    if (!panel || !Object()) return;
    // Half the height of all rows together: 8 rows of 100 give 400. A row further than this from
    // the view's centre belongs at the other end.
    const float extent = static_cast<float>(_itemSize) * static_cast<float>(mChildren.size()) * 0.5f;
    // The view's corners in the table's own space.
    const platform::Mat4 toTable = glm::inverse(platform::UiLocalToRoot(*Object()));
    const auto corners = panel->RootCorners();
    const Vec2 bottomLeft = Vec2(toTable * platform::Vec4(corners[0], 0, 1));
    const Vec2 topRight = Vec2(toTable * platform::Vec4(corners[2], 0, 1));
    const float centre = (bottomLeft.y + topRight.y) * 0.5f;
    const float bottom = bottomLeft.y, top = topRight.y;
    const float size = static_cast<float>(_itemSize);
    const platform::UiSystem* ui = platform::UiSystem::Current();

    bool allInRange = true;
    for (size_t i = 0; i < mChildren.size(); ++i) {
        SceneObject* row = mChildren[i].Get();
        if (!row) continue;
        platform::Transform& t = row->GetTransform();
        const Vec3 at = t.LocalPosition();
        const float distance = at.y - centre;
        const bool below = distance < -extent, above = distance > extent;
        bool moved = false;
        if (below || above) {
            // A full table height keeps the spacing intact: with an extent of 400, a row 450 below
            // the centre lands 350 above it.
            const float candidate = at.y + (below ? 2 * extent : -2 * extent);
            const int real = CalculateRealIndex(candidate);
            // Both index limits are inclusive, so a list of 50 items needs a maxIndex of 49. The
            // last test refuses places more than half a row above the top, which would otherwise
            // pass as positive indices.
            if (real >= minIndex && real <= maxIndex && candidate - static_cast<float>(_itemSize / 2) <= _tableTop) {
                t.SetLocalPosition({at.x, candidate, at.z});
                UpdateItem(*row, static_cast<int>(i));
                row->SetName(std::to_string(real));
                moved = true;
            } else {
                allInRange = false;
            }
        }
        // A layout from scratch fills every row that stays, a refused one too: it may scroll
        // into view without ever moving.
        if (!moved && fillStaying) UpdateItem(*row, static_cast<int>(i));
        if (cullContent && !(ui && ui->IsPressed(row))) {
            // Where the row is now, against the view: a row refused a move stays where it was.
            const float y = t.LocalPosition().y;
            // With rows of 100 and a view from -300 to 300, rows strictly between -400 and 400 are
            // active. A pressed row is skipped above and keeps the state it has.
            row->SetActive(y > bottom - size && y < top + size);
        }
    }
    // The view may spring back only when some row was refused a move.
    if (platform::UiScrollView* scroll = mScroll.Get()) scroll->SetRestrictWithinPanel(!allInRange);
}

void KVWrapTable::Reset() {
    if (platform::UiPanel* panel = mPanel.Get()) {
        platform::Transform& t = panel->GetTransform();
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, 0, p.z});
        panel->SetClipOffset({panel->ClipOffset().x, 0});
    }
    ResetChildPositions();
    WrapRows(true);
}

void KVWrapTable::ScrollToIndex(int myidx) {
    platform::UiPanel* panel = mPanel.Get();
    if (!panel) return;
    const float viewHeight = panel->ViewSize().y;
    const int visible = static_cast<int>(std::lround(viewHeight / static_cast<float>(_itemSize)));
    // The first screenful, and any negative index, goes to the top: with a view of 600 and rows of
    // 100, indices below 6 end here.
    if (myidx < visible) {
        Reset();
        return;
    }
    // For index 20, rows of 100, a view of 600 and no softness, b is 2000 - 300 = 1700. The panel
    // moves up by b and its clip offset down by the same amount, so the two must change together.
    const float b = static_cast<float>(myidx) * static_cast<float>(_itemSize) - viewHeight * 0.5f - panel->ClipSoftness().y;
    platform::Transform& t = panel->GetTransform();
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, b, p.z});
    panel->SetClipOffset({panel->ClipOffset().x, -b});
    for (size_t i = 0; i < mChildren.size(); ++i)
        if (SceneObject* row = mChildren[i].Get())
            row->GetTransform().SetLocalPosition({0, -b - static_cast<float>(i) * static_cast<float>(_itemSize), 0});
    // The rows now run downwards from the wanted index; this wraps those too far below the centre
    // to above it and fills them all.
    WrapRows(true);
}
