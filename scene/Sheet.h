#pragma once
#include <cstdint>

// The menu pages that have a camera place of their own.
enum class Sheet : int32_t { Welcome = 0, Garage = 1, Company = 2, Option = 4, Wheel = 5, Accessory = 6, None = 7 };
