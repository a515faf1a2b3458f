#pragma once
#include <vector>

#include "ZR/templates/ZRAssetTemplate.h"

// The roadside props with behaviour: a tree that birds fly up from, a wooden fence of pieces
// that break loose, a zebra crossing's volume, and the places where the spawn town's people walk:
// a stretch of pavement and a square with a fountain.
class ZRPropTemplates {
public:
    // Fence pieces: each this long, of this height.
    static constexpr float kPieceLength = 2.0f;
    static constexpr float kFenceHeight = 1.1f;
    // The square: this wide along the road (x) and deep (z), its front edge (+z) on the pavement;
    // its paving lies a touch above the pavement's so the two never flicker where they meet.
    static constexpr float kSquareWidth = 22;
    static constexpr float kSquareDepth = 15.5f;
    static constexpr float kSquareTop = 0.16f;
    // Where the square's walkers stop, in its frame, each facing the way it is turned.
    static const std::vector<ZRAssetSpot>& SquareSlots();

    static void AppendTo(std::vector<ZRAssetTemplate>& all);
};
