#pragma once
#include <cstdint>

namespace platform {

// Layers come from the scene objects (0..31). A mask selects layers by bit.
using LayerMask = uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) { return (layer >= 0 && layer < kLayerCount) ? (1u << layer) : 0u; }

}  // namespace platform
