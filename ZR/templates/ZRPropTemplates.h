#pragma once
#include <vector>

#include "ZR/templates/ZRAssetTemplate.h"

// The roadside props with behaviour: a tree that birds fly up from, a wooden fence of pieces
// that break loose, and a zebra crossing's volume.
class ZRPropTemplates {
public:
    // Fence pieces: each this long, of this height.
    static constexpr float kPieceLength = 2.0f;
    static constexpr float kFenceHeight = 1.1f;

    static void AppendTo(std::vector<ZRAssetTemplate>& all);
};
