#pragma once
#include <cstdint>

// The kind of a destination point: cargo centres are searched as kind 3, fuel stations as kind 4.
enum class ZRDestinationType : int32_t {
    ZRDestination1 = 1,
    ZRDestination2 = 2,
    ZRDestination3 = 3,
    ZRDestination4 = 4,
};
