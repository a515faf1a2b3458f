#pragma once
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

// Cell templates whose kind matters to route guidance and streaming rather than to the road
// network: town streets with a bus terminal beside them, and country roads that swing far out
// of the cell's middle (their streaming distance is measured from the road).
class ZRNavigationTemplates {
public:
    static constexpr int32_t kBusTerminalWE = 180, kBusTerminalNS = 181, kSwingNS = 182, kSwingWE = 183;
    // How far the swinging roads run from the cell's centre line at their middle.
    static constexpr float kSwing = 14;

    static void AppendTo(std::vector<ZRCellTemplate>& templates);
};
