#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

// Pointer events of a HUD control with the finger's position (UI units of the root), for
// controls that follow the finger around a centre (the steering wheel). Only events with a
// callback are taken.
class HudPointer : public platform::Component, public platform::UiPointerHandler {
public:
    // pressed is true on the press and false on the release.
    std::function<void(const platform::UiPointerEvent&, bool pressed)> onPress;
    std::function<void(const platform::UiPointerEvent&)> onDrag;

    bool OnPointerPress(const platform::UiPointerEvent& e) override;
    bool OnPointerRelease(const platform::UiPointerEvent& e) override;
    bool OnPointerDragStart(const platform::UiPointerEvent&) override { return static_cast<bool>(onDrag); }
    bool OnPointerDrag(const platform::UiPointerEvent& e) override;
    bool OnPointerDragEnd(const platform::UiPointerEvent&) override { return static_cast<bool>(onDrag); }
};
