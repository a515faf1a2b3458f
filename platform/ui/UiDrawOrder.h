#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class UiPanel;
class UiRoot;
class UiWidget;

// The widgets of one root in the order they are drawn (the last on top), with their panels'
// clip rectangles, matrices and final alphas, as of the moment it is built.
struct UiDrawOrder {
    struct Group {
        UiPanel* panel = nullptr;
        int depth = 0;
        int order = 0;
        bool clipped = false;
        Vec2 clipMin{0}, clipMax{0};  // root space
        size_t first = 0, count = 0;  // items of the group
    };
    struct Item {
        UiWidget* widget = nullptr;
        Mat4 toRoot{1.0f};
        float alpha = 1;
        int group = 0;
        int depth = 0;
        int order = 0;
        bool takesPointer = false;
    };

    std::vector<Group> groups;  // sorted
    std::vector<Item> items;    // sorted, group by group

    void Build(UiRoot& root);
    // The top-most widget that takes the pointer at a root-space point.
    const Item* HitTest(Vec2 point) const;

private:
    void Visit(SceneObject& object, const Mat4& parent, float alpha, int group, bool isRoot);
    std::vector<Group> _groups;
    std::vector<Item> _items;
    int _order = 0;
};

}  // namespace platform
