#pragma once
#include <string>

#include "platform/input/Key.h"

namespace platform {

// One entry of the input settings table. Several entries may share a name; the axis then reads
// the entry with the largest magnitude, and a button of that name is down when any entry's is.
//
//   Keys:        -1..1 from the negative and positive keys (or pad buttons), eased by
//                sensitivity toward the target and back to 0 by gravity (units per second);
//                snap jumps to 0 when the opposite key is pressed.
//   MouseMotion: the mouse's movement this frame in pixels × sensitivity (x or y).
//   PadAxis:     a gamepad axis, -1..1 (sticks: right and up positive; triggers: 0 at rest,
//                1 fully pressed, or -1 at rest when fullRangeTrigger is set), with a dead zone.
struct AxisSetting {
    enum class Kind { Keys, MouseMotion, PadAxis };

    std::string name;
    Kind kind = Kind::Keys;
    Key positiveKey = Key::None;
    Key negativeKey = Key::None;
    Key altPositiveKey = Key::None;
    Key altNegativeKey = Key::None;
    // Pad buttons that count as the keys above (Count: none).
    PadButton positiveButton = PadButton::Count;
    PadButton negativeButton = PadButton::Count;
    float gravity = 3;
    float sensitivity = 3;
    float dead = 0.001f;
    bool snap = true;
    bool invert = false;
    int mouseAxis = 0;                 // MouseMotion: 0 x, 1 y
    PadAxis padAxis = PadAxis::LeftX;  // PadAxis
    bool fullRangeTrigger = false;
    int pad = -1;                      // which gamepad; -1: any (the first connected)
};

}  // namespace platform
