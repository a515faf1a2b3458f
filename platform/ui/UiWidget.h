#pragma once
#include <array>

#include "platform/math/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/UiElement.h"

namespace platform {

class UiDrawContext;
class UiPanel;
class UiRoot;

// Something drawn by the toolkit: a rectangle of Size around the object's position, placed by
// its Pivot (0, 0 bottom-left; 0.5, 0.5 centre; 1, 1 top-right) in the object's local space.
// UI space has y up and one unit per pixel of the root's reference height.
//
// Within a panel, widgets are drawn by Depth, then in tree order; the last drawn is on top and
// takes the pointer first. A widget takes the pointer when its object has a pointer handler
// (button, toggle, listener...) or when BlocksPointer is set.
class UiWidget : public UiElement {
public:
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float w) { SetSize({w, _size.y}); }
    void SetHeight(float h) { SetSize({_size.x, h}); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    // The rectangle in the object's local space.
    Vec2 LocalMin() const { return -_pivot * _size; }
    Vec2 LocalMax() const { return (Vec2(1) - _pivot) * _size; }
    // Corners in local space and in the root's space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> LocalCorners() const;
    std::array<Vec2, 4> RootCorners() const;
    bool ContainsRootPoint(Vec2 p) const;

    // The nearest panel among the object and its parents (the root at the top), and the root.
    UiPanel* OwnerPanel() const;
    UiRoot* Root() const;

    // Emits the widget's quads.
    virtual void Fill(UiDrawContext& /*ctx*/) {}

protected:
    virtual void OnSizeChanged() {}

private:
    Vec2 _size{100, 100};
    Vec2 _pivot{0.5f, 0.5f};
    Color _color = Color::White();
    int _depth = 0;
    bool _blocksPointer = false;
};

// Local-to-root matrix of an object of a UI tree.
Mat4 UiLocalToRoot(const SceneObject& object);

}  // namespace platform
