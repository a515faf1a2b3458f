/*
 * Answers lane counts per side and ground height from a template's fields.
 */
#include "ZR/templates/ZRCellTemplate.h"

int ZRCellTemplate::EntryLaneCount(int32_t side) const {
    int i = ZRSideIndex(side);
    return i < 0 || !(exits & side) ? 0 : static_cast<int>(entries[i].size());
}

int ZRCellTemplate::ExitLaneCount(int32_t side) const {
    int i = ZRSideIndex(side);
    return i < 0 || !(exits & side) ? 0 : static_cast<int>(exitLanes[i].size());
}

float ZRCellTemplate::GroundHeight(float x, float z) const {
    float t = 0;
    switch (riseSide) {
        case ZRNorth: t = (x + kHalf) / kCellSize; break;
        case ZRSouth: t = (kHalf - x) / kCellSize; break;
        case ZRWest: t = (z + kHalf) / kCellSize; break;
        case ZREast: t = (kHalf - z) / kCellSize; break;
        default: return 0;
    }
    // For a rise of 4 to the north, x = 27 gives t = 81 / 108 = 0.75 and a height of 3; clamping
    // holds points outside the cell at the border's height.
    return rise * platform::Clamp01(t);
}
