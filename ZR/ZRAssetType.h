#pragma once
#include <cstdint>

// The kind of an asset template; the world manager groups its asset templates by it.
enum class ZRAssetType : int32_t {
    Tree = 1,
    Building = 2,
    Fence = 4,
    Terrain = 8,
    Misc = 16,
    Vehicles = 32,
};
