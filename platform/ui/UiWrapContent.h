#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class SceneObject;
class UiPanel;
class UiScrollView;

// A long list shown with a few rows: the children of its object, ItemSize apart along the
// movement of the scroll view above. Rows that scroll out of the panel's view move to the other
// end and are filled again (UpdateItem) for the index that now belongs there. Real indices
// count from 0 at the object's origin (down a vertical list, right along a horizontal one);
// with MinIndex < MaxIndex rows only move to indices within them. With CullContent, rows far
// outside the view are deactivated (except one held by a finger).
class UiWrapContent : public Component {
public:
    int ItemSize() const { return _itemSize; }
    void SetItemSize(int size) { _itemSize = size > 0 ? size : 1; }
    bool CullContent() const { return _cull; }
    void SetCullContent(bool cull) { _cull = cull; }
    int MinIndex() const { return _minIndex; }
    int MaxIndex() const { return _maxIndex; }
    void SetIndexRange(int minIndex, int maxIndex) {
        _minIndex = minIndex;
        _maxIndex = maxIndex;
    }
    // (row, position among the rows, real index).
    std::function<void(SceneObject&, int, int)> onInitializeItem;

    bool Horizontal() const;
    // Rows in order along the movement, placed ItemSize apart from the origin; then wrapped.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void WrapContent();
    const std::vector<SceneObject*>& Rows() const { return _rows; }

    void OnStarted() override;

protected:
    // Fills one row for the real index its position gives.
    virtual void UpdateItem(SceneObject& row, int wrapIndex);
    int RealIndexOf(const SceneObject& row) const;

private:
    void Place();
    UiPanel* Panel() const;
    UiScrollView* ScrollView() const;

    int _itemSize = 100;
    bool _cull = true;
    int _minIndex = 0;
    int _maxIndex = 0;
    std::vector<SceneObject*> _rows;
};

}  // namespace platform
