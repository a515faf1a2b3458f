#pragma once
#include <cstdint>

// Trailer kinds as bits, so cargo centres can list the kinds they hand out or receive.
enum class TrailerType : int32_t {
    Tanker = 1,
    Freezer = 2,
    Tipper = 4,
    Flatbed = 8,
    HeavyVehicle = 16,
    Logs = 32,
    Cars = 64,
};
