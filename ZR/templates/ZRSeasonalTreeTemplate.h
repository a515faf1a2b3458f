#pragma once
#include "ZR/templates/ZRAssetTemplate.h"

// The seasonal tree that stands at a town's main junction: a fir of four tiers in a wooden tub,
// a star on top and a ring of bulbs round the foot of each tier. The bulbs are the model's last
// submesh (the only part in material slot 1), so the tree's lights can change them all at once.
class ZRSeasonalTreeTemplate {
public:
    static constexpr int kLightsSlot = 1;
    static ZRAssetTemplate Make();
};
