#pragma once
#include <cstdint>

// The five accessory slots of a truck; the number is the slot index.
enum class AccessoryType : int32_t { eExhaust = 0, eBullbar = 1, eLowbar = 2, eRoofbar = 3, eSunshade = 4 };

inline constexpr int kAccessorySlotCount = 5;
