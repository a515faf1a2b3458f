#pragma once
#include <cstdint>

// Cargo kinds as bits, so cargo centres can list the kinds they hand out or receive.
enum class CargoType : int32_t {
    Construction = 1,
    Wood = 2,
    Boat = 4,
    Vehicle = 8,
    Tractor = 16,
    Food = 32,
    Electronics = 64,
    Agri = 128,
    Liquid = 256,
    Aggregate = 512,
    Empty = 1024,
};
