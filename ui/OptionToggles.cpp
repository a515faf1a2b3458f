/*
 * Finds a toggle's Tag and WidgetHelper on its object at each call and keeps no state of its own.
 * Lookups by index go through At and those of the value or name through TagOf, so an absent toggle
 * or component ends in false, 0, an empty name or no action.
 */
#include "ui/OptionToggles.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiToggle.h"
#include "scene/Tag.h"
#include "platform/ui/UiWidget.h"
#include "ui/WidgetHelper.h"

namespace OptionToggles {

namespace {
platform::UiToggle* At(const Toggles& toggles, int index) {
    // With three toggles, 0 to 2 are looked up, while -1 and 3 give null, as does an empty Ref
    // within the range.
    return index >= 0 && index < static_cast<int>(toggles.size()) ? toggles[static_cast<size_t>(index)].Get() : nullptr;
}
const Tag* TagOf(const platform::UiToggle& toggle) { return toggle.Object()->GetComponent<Tag>(); }
}  // namespace

void Colour(platform::UiToggle& toggle, const platform::Color& on, const platform::Color& off) {
    auto* helper = toggle.Object()->GetComponent<WidgetHelper>();
    // Uses the toggle's value at the moment of the call, so colour after changing it.
    if (platform::UiWidget* w = helper ? helper->Widget<platform::UiWidget>(0) : nullptr) w->SetColor(toggle.Value() ? on : off);
}

void ColourAll(const Toggles& toggles, const platform::Color& on, const platform::Color& off) {
    for (const auto& t : toggles)
        if (platform::UiToggle* toggle = t.Get()) Colour(*toggle, on, off);
}

bool SwitchOn(const Toggles& toggles, int index) {
    platform::UiToggle* toggle = At(toggles, index);
    if (!toggle) return false;
    toggle->SetValue(true);
    return true;
}

int Value(const platform::UiToggle& toggle) {
    const Tag* tag = TagOf(toggle);
    // A Tag may hold 0 too, so the result does not tell a missing Tag from a real 0.
    return tag ? tag->IntValue : 0;
}

std::string Name(const platform::UiToggle& toggle) {
    const Tag* tag = TagOf(toggle);
    return tag ? tag->StringValue : "";
}

std::string NameAt(const Toggles& toggles, int index) {
    platform::UiToggle* toggle = At(toggles, index);
    return toggle ? Name(*toggle) : "";
}

}  // namespace OptionToggles
