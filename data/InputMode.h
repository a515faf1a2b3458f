#pragma once
#include <cstdint>

// How the player steers the truck, stored in the save as its number.
enum class InputMode : int32_t { eAxis = 0, eButtons = 1, eTilt = 2, eWheel = 3 };
