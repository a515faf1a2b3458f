#pragma once
#include <optional>
#include <string_view>

namespace platform {

// Keyboard keys, in our own numbering (backends translate theirs).
enum class Key {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Return, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash,
    Count
};

// "A", "Space", "Left", "F11", "Digit1"...; parsing ignores case.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// Mouse buttons.
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count = 3 };

// Gamepad controls, as a standard controller lays them out.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class PadButton {
    South, East, West, North,   // the four face buttons, bottom first
    LeftShoulder, RightShoulder, Back, Start, Guide, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
std::string_view PadAxisName(PadAxis axis);
std::optional<PadAxis> PadAxisFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);

}  // namespace platform
