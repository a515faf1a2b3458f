#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class SceneObject;

// Places its object relative to a target rectangle: the screen (no target), or the rectangle of
// a widget or the view of a panel. Point mode puts the object's position at a side or corner of
// the target plus an offset; Stretch mode makes the object's widget (or the clip region of its
// panel) cover the target less insets (left, bottom, right, top). Offsets and insets are UI units.
//
// Anchors apply when enabled, whenever the screen changes size, and, in EveryFrame mode, every
// frame before the toolkit lays out and draws.
class UiAnchor : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
    enum class Mode { Point, Stretch };
    enum class Update { OnEnable, EveryFrame };

    void SetTarget(SceneObject* target) { _target = target; }
    SceneObject* Target() const { return _target.Get(); }
    void AnchorTo(Side side, Vec2 offset = Vec2(0));
    void StretchTo(Vec4 insets = Vec4(0));
    Mode GetMode() const { return _mode; }
    Update GetUpdate() const { return _update; }
    void SetUpdate(Update update) { _update = update; }

    void Apply();
    void OnEnabled() override { Apply(); }

private:
    Ref<SceneObject> _target;
    Mode _mode = Mode::Point;
    Update _update = Update::OnEnable;
    Side _side = Side::Center;
    Vec2 _offset{0};
    Vec4 _insets{0};
};

}  // namespace platform
