/*
 * Converts keys, pad axes and pad buttons to names and back through three tables indexed by enum
 * value. Enum to name is a bounds-checked lookup; name to enum goes through Find, a linear search
 * that ignores case and gives nullopt when nothing matches.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

// Entry i names the enumerator of value i, so the order has to follow Key. A name left out here
// shifts the later ones down and leaves an empty view at the end, which still compiles.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7",
    "Digit8", "Digit9", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Escape",
    "Space", "Return", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown", "Left",
    "Right", "Up", "Down", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "Comma", "Period", "Slash"};

constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kButtonNames = {
    "South", "East", "West", "North", "LeftShoulder", "RightShoulder", "Back", "Start",
    "Guide", "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values, so bytes above 127 go through unsigned char first.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name, size_t first = 0) {
    for (size_t i = first; i < N; ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::string_view KeyName(Key key) {
    // A negative value becomes a huge size_t, so the one comparison below catches both ends of the
    // range.
    size_t i = static_cast<size_t>(key);
    return i < kKeyNames.size() ? kKeyNames[i] : "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Single digits read as the digit keys.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    // Starting at 1 skips "None", so the text "none" gives nullopt and not Key::None.
    return Find<Key>(kKeyNames, name, 1);
}

std::string_view PadAxisName(PadAxis axis) {
    size_t i = static_cast<size_t>(axis);
    return i < kAxisNames.size() ? kAxisNames[i] : "";
}
std::optional<PadAxis> PadAxisFromName(std::string_view name) { return Find<PadAxis>(kAxisNames, name); }

std::string_view PadButtonName(PadButton button) {
    size_t i = static_cast<size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : "";
}
std::optional<PadButton> PadButtonFromName(std::string_view name) { return Find<PadButton>(kButtonNames, name); }

}  // namespace platform
