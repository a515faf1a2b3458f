#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class SceneObject;

// Pointer events of one widget's object as plain callbacks. Only the events with a callback are
// taken; the others go on to the parents.
class UiEventListener : public Component, public UiPointerHandler {
public:
    std::function<void(SceneObject&)> onPress;
    std::function<void(SceneObject&)> onRelease;
    std::function<void(SceneObject&)> onClick;
    std::function<void(SceneObject&, Vec2 delta)> onDrag;  // delta in UI units

    // The listener of an object, added when it has none.
    static UiEventListener& Get(SceneObject& object);

    bool OnPointerPress(const UiPointerEvent& e) override;
    bool OnPointerRelease(const UiPointerEvent& e) override;
    bool OnPointerClick(const UiPointerEvent& e) override;
    bool OnPointerDragStart(const UiPointerEvent& e) override;
    bool OnPointerDrag(const UiPointerEvent& e) override;
    bool OnPointerDragEnd(const UiPointerEvent& e) override;
};

}  // namespace platform
