#pragma once
#include <cstdint>
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

// The game's cell templates, built once for the process. Every template is a 108 m square with
// its exits, lane slots per side, waypoints and destination points; see ZRCellTemplates.cpp for
// the list and their ids.
class ZRCellTemplates {
public:
    // Altitude steps of a ramp: a ramp cell ends this much higher on its rising side (5.6 %, and
    // 7.4 % on the steep grades of country roads).
    static constexpr int32_t kRampRise = 6;
    static constexpr int32_t kSteepRampRise = 8;

    static const std::vector<ZRCellTemplate>& All();
    // The template of an id, or nullptr.
    static const ZRCellTemplate* Find(int32_t id);
};
