#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiPanel;
class UiScrollView;
}  // namespace platform

// A long vertical list shown with a fixed, small set of rows: the children of this object,
// under a clipping panel with a scroll view. Rows that scroll out of the view move to the other
// end of the table and the owner refills them (onInitializeItem) for the index that now belongs
// there; rows are never made or destroyed while scrolling.
//
// Row places go down from the table's top (half the view's height above the panel's centre),
// ItemSize apart, index 0 at the top; rows only move to indices from MinIndex to MaxIndex.
class KVWrapTable : public platform::Component {
public:
    // (row, its place among the rows, the real index it now shows).
    using InitializeItem = std::function<void(platform::SceneObject& row, int wrapIndex, int realIndex)>;

    // Rows outside the view (by one row's margin) are deactivated.
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    InitializeItem onInitializeItem;

    int ItemSize() const { return _itemSize; }
    // At least 1.
    void SetItemSize(int size) { _itemSize = size > 0 ? size : 1; }

    void OnStarted() override;
    // The panel's clip moved (a scroll): the rows follow.
    virtual void OnMove(platform::UiPanel& panel);

    // Places rows that left the view at the other end and refills them.
    void WrapContent();
    // Refills every row.
    void RefreshData();
    // Back to the top, rows laid out and filled again.
    void Reset();
    // Rows laid out from the top.
    void ResetChildPositions();
    // Scrolls so that real index myidx comes into the middle of the view (the top ones reset);
    // the rows are filled again.
    void ScrollToIndex(int myidx);
    // The rows from this object's children, by position (top first) or by name; then laid out.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();

    int CalculateRealIndex(float y) const;
    int CalculateRealIndex(const platform::SceneObject& row) const;
    // Looks up the panel and its scroll view; false without one that scrolls on one axis.
    bool CacheScrollView();

    float TableTop() const { return _tableTop; }
    const std::vector<platform::Ref<platform::SceneObject>>& Rows() const { return mChildren; }

protected:
    virtual void UpdateItem(platform::SceneObject& row, int index);

private:
    void CollectChildren();
    // fillStaying: every row that does not move is filled too (a layout from scratch).
    void WrapRows(bool fillStaying);
    // Half the view's height less the panel's vertical clip softness.
    float HalfView() const;

    int _itemSize = 100;
    platform::Ref<platform::UiPanel> mPanel;
    platform::Ref<platform::UiScrollView> mScroll;
    bool mHorizontal = false;
    bool mFirstTime = true;
    std::vector<platform::Ref<platform::SceneObject>> mChildren;
    float _tableTop = 0;
};
