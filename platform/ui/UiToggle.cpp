/*
 * Keeps a toggle's value, its checkmark and the rest of its group in step. Live() lists the
 * enabled toggles, and both the group lookup and the switching off of others walk it, so a
 * disabled toggle is neither found nor switched off.
 */
#include "platform/ui/UiToggle.h"

#include <algorithm>

#include "platform/ui/UiWidget.h"

namespace platform {

namespace {
UiToggle* gCurrent = nullptr;
std::vector<UiToggle*>& Live() {
    static std::vector<UiToggle*> toggles;
    return toggles;
}
}  // namespace

UiToggle* UiToggle::Current() { return gCurrent; }

UiToggle* UiToggle::ActiveInGroup(int group) {
    if (group <= 0) return nullptr;
    for (UiToggle* t : Live())
        if (t->_group == group && t->_value) return t;
    return nullptr;
}

void UiToggle::OnEnabled() {
    Live().push_back(this);
    ShowCheckmark();
}

void UiToggle::OnDisabled() { std::erase(Live(), this); }

void UiToggle::SetCheckmark(UiWidget* widget) {
    _checkmark = widget;
    ShowCheckmark();
}

void UiToggle::ShowCheckmark() {
    if (UiWidget* w = _checkmark.Get()) w->SetAlpha(_value ? 1.0f : 0.0f);
}

void UiToggle::SetValue(bool on) {
    if (on == _value) return;
    _value = on;
    ShowCheckmark();
    if (on && _group > 0) {
        // Walks a copy, because the nested SetValue() runs callbacks that may enable or disable
        // toggles and so change Live(). The others' callbacks run before this toggle's own.
        for (UiToggle* other : std::vector<UiToggle*>(Live()))
            if (other != this && other->_group == _group && other->_value) other->SetValue(false);
    }
    UiToggle* previous = gCurrent;
    gCurrent = this;
    _changed.Invoke();
    gCurrent = previous;
}

bool UiToggle::OnPointerClick(const UiPointerEvent&) {
    if (_group > 0 && _value && !_allowNone) return true;
    SetValue(!_value);
    return true;
}

}  // namespace platform
