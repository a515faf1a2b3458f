#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCallbackList.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiWidget;

// An on/off switch: a tap flips it. Toggles that share a group number above 0 form a group in
// which one is on at a time: switching one on switches the others off, and the one that is on
// can't be tapped off unless the group allows none. The checkmark widget (if any) shows while
// it is on. The change callbacks run on every change of value, with Current() set.
class UiToggle : public Component, public UiPointerHandler {
public:
    bool Value() const { return _value; }
    void SetValue(bool on);
    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }
    bool AllowNoneInGroup() const { return _allowNone; }
    void SetAllowNoneInGroup(bool allow) { _allowNone = allow; }
    void SetCheckmark(UiWidget* widget);
    UiWidget* Checkmark() const { return _checkmark.Get(); }

    UiCallbackList& Changed() { return _changed; }
    // The toggle whose change callbacks are running.
    static UiToggle* Current();
    // The enabled toggle of a group that is on, or nullptr.
    static UiToggle* ActiveInGroup(int group);

    void OnEnabled() override;
    void OnDisabled() override;
    bool OnPointerPress(const UiPointerEvent&) override { return true; }
    bool OnPointerClick(const UiPointerEvent&) override;

private:
    void ShowCheckmark();

    bool _value = false;
    int _group = 0;
    bool _allowNone = false;
    Ref<UiWidget> _checkmark;
    UiCallbackList _changed;
};

}  // namespace platform
