#pragma once
#include "ZR/ZRAsset.h"

// A stop by the road, on this side of it or the opposite one. Map data: [side], not 0 for the
// opposite side; nothing in the game reads the side beyond keeping it.
class ZRCustomStop : public ZRAsset {
public:
    bool OppositeSide = false;

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
};
