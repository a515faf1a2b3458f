#pragma once
#include <cstdint>

// Graphics quality option, stored in the save as its number.
enum class BVKQuality : int32_t { eAuto = 0, eHigh = 1, eLow = 2 };
