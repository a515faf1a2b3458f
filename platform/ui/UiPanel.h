#pragma once
#include <array>
#include <functional>

#include "platform/math/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class UiRoot;

// Groups the widgets below it: they are drawn together (panels by Depth, then tree order), take
// the panel's alpha, and, with clipping, show only inside its clip region.
//
// The clip region is a rectangle of the panel's local space; the clip offset moves it. Scroll
// views move the panel one way and the offset the other, so the region stays put on screen while
// the content moves; every change of the offset is reported to the clip-move callback.
class UiPanel : public UiElement {
public:
    enum class Clipping { None, Rect };

    Clipping GetClipping() const { return _clipping; }
    void SetClipping(Clipping clipping) { _clipping = clipping; }
    bool Clips() const { return _clipping != Clipping::None; }
    Vec2 ClipCenter() const { return _clipCenter; }
    Vec2 ClipSize() const { return _clipSize; }
    void SetClipRegion(Vec2 center, Vec2 size) {
        _clipCenter = center;
        _clipSize = glm::max(size, Vec2(0));
    }
    Vec2 ClipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset);
    // Kept for layouts that leave a margin inside the region; drawing clips hard.
    Vec2 ClipSoftness() const { return _clipSoftness; }
    void SetClipSoftness(Vec2 softness) { _clipSoftness = softness; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // One callback, run after each change of the clip offset.
    void SetOnClipMove(std::function<void(UiPanel&)> callback) { _onClipMove = std::move(callback); }

    // What the panel shows, in its local space: the clip region moved by the offset, or the
    // whole screen when it doesn't clip.
    Vec2 ViewCenter() const;
    Vec2 ViewSize() const;
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> LocalCorners() const;
    std::array<Vec2, 4> RootCorners() const;

    // Re-applies every anchor on and below the panel.
    void UpdateAnchors();
    UiRoot* Root() const;

private:
    Clipping _clipping = Clipping::None;
    Vec2 _clipCenter{0};
    Vec2 _clipSize{300, 200};
    Vec2 _clipOffset{0};
    Vec2 _clipSoftness{0};
    int _depth = 0;
    std::function<void(UiPanel&)> _onClipMove;
};

}  // namespace platform
