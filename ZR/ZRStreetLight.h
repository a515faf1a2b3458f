#pragma once
#include "ZR/ZRAsset.h"

// A street light: its lamps light up in a night drive and stay dark by day. Chosen once, when
// the pooled asset first runs.
class ZRStreetLight : public ZRAsset {
public:
    void OnStarted() override;
};
