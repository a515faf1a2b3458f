#pragma once
#include <cstdint>

// Gearbox mode, stored in the save as its number.
enum class GearboxType : int32_t { eAutomatic = 0, eSemiAuto = 1, eManual = 2, eNone = 100 };
