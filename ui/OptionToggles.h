#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Color.h"

namespace platform {
class UiToggle;
}
class Tag;

// What the options and controls pages do alike with their choice toggles: each toggle carries a
// Tag (the value it selects and the name shown for it) and a WidgetHelper whose first widget
// shows whether it is on.
namespace OptionToggles {

using Toggles = std::vector<platform::Ref<platform::UiToggle>>;

// The toggle's first widget in the on or off colour.
void Colour(platform::UiToggle& toggle, const platform::Color& on, const platform::Color& off);
void ColourAll(const Toggles& toggles, const platform::Color& on, const platform::Color& off);
// Switches on the toggle at index (its group switches the others off); false for an index
// without a toggle (a damaged save), which leaves them all as they are.
bool SwitchOn(const Toggles& toggles, int index);
// The toggle's value and name, from its Tag (0 and "" without one).
int Value(const platform::UiToggle& toggle);
std::string Name(const platform::UiToggle& toggle);
// The name of the toggle at index, or "".
std::string NameAt(const Toggles& toggles, int index);

}  // namespace OptionToggles
