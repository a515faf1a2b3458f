#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/UiCallbackList.h"

namespace platform {

class SceneObject;

// Lays out the children of its object in cells: the first at the object's origin, then to the
// right (Horizontal) or downward (Vertical), MaxPerLine to a line (0: one line). Inactive
// children are left out unless asked. Reposition runs on the first frame and when asked; a
// request made with RepositionLater waits for the end of the frame's updates.
class UiGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, ByName, Custom };

    Arrangement GetArrangement() const { return _arrangement; }
    void SetArrangement(Arrangement a) { _arrangement = a; }
    float CellWidth() const { return _cellWidth; }
    float CellHeight() const { return _cellHeight; }
    void SetCellSize(float width, float height) {
        _cellWidth = width;
        _cellHeight = height;
    }
    int MaxPerLine() const { return _maxPerLine; }
    void SetMaxPerLine(int n) { _maxPerLine = n < 0 ? 0 : n; }
    bool HideInactive() const { return _hideInactive; }
    void SetHideInactive(bool hide) { _hideInactive = hide; }
    void SetSorting(Sorting s) { _sorting = s; }
    void SetComparer(std::function<bool(const SceneObject&, const SceneObject&)> less) {
        _less = std::move(less);
        _sorting = Sorting::Custom;
    }

    void Reposition();
    void RepositionLater() { _pending = true; }
    UiCallbackList& Repositioned() { return _repositioned; }

    void OnStarted() override { Reposition(); }
    void OnLateFrame() override;

private:
    Arrangement _arrangement = Arrangement::Horizontal;
    float _cellWidth = 200;
    float _cellHeight = 200;
    int _maxPerLine = 0;
    bool _hideInactive = true;
    Sorting _sorting = Sorting::None;
    std::function<bool(const SceneObject&, const SceneObject&)> _less;
    bool _pending = false;
    UiCallbackList _repositioned;
};

}  // namespace platform
