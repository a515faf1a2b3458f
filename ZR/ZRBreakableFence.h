#pragma once
#include "ZR/ZRAsset.h"

// A fence asset of pieces that a vehicle can knock loose one by one. Its map data is the
// number of pieces; each placement builds them anew, so a reused fence stands whole again.
class ZRBreakableFence : public ZRAsset {
public:
    static constexpr int kDefaultPieces = 5;
    int Pieces = kDefaultPieces;

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
    // Builds the pieces (removing any left from before).
    void Rebuild();
};
