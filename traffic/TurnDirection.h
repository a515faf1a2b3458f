#pragma once
#include <cstdint>

// The turn signal that cars show around a waypoint.
enum class TurnDirection : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};
