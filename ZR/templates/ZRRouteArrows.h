#pragma once
#include <cstdint>
#include <string>

#include "ZR/templates/ZRCellTemplate.h"

// The route arrow objects of the cell templates, by kind: a cross-roads gets one per move, the
// T-junctions one per turn (and per straight on where the through road has two lanes), a
// roundabout four ring arrows, and cargo, fuel and bus cells their turns into and out of the site.
// Plain roads get none (junction cells without own arrows use the world's shared three).
class ZRRouteArrows {
public:
    // Height of the arrows above the road.
    static constexpr float kHeight = 2.9f;

    // Adds the arrows of t's kind (replacing any it had).
    static void Place(ZRCellTemplate& t);
    // "N2S" for North to South...
    static std::string CrossArrowName(int32_t entry, int32_t exit);
};
