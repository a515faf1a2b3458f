/*
 * Turns sides into opposites, names, indices and grid steps, with y growing to the north and x to
 * the west. Values that are not a single side, such as 3 for North and South together, get a
 * neutral answer instead of an error.
 */
#include "ZR/ZRDirection.h"

ZRDirection GetOppositeDirection(int32_t side) {
    switch (side) {
        case ZRNorth: return ZRSouth;
        case ZRSouth: return ZRNorth;
        case ZRWest: return ZREast;
        case ZREast: return ZRWest;
        default: return static_cast<ZRDirection>(0);
    }
}

// For cells that are not neighbours this is only a direction: from (0, 0) to (1, 1) gives North,
// because y decides first.
ZRDirection GetExitDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    if (fromY < toY) return ZRNorth;
    if (toY < fromY) return ZRSouth;
    if (fromX < toX) return ZRWest;
    if (toX < fromX) return ZREast;
    return static_cast<ZRDirection>(0);
}

std::string ZRDirectionName(int32_t side) {
    switch (side) {
        case ZRNorth: return "ZRNorth";
        case ZRSouth: return "ZRSouth";
        case ZRWest: return "ZRWest";
        case ZREast: return "ZREast";
        default: return std::to_string(side);
    }
}

ZRDirection ZRDirectionFromName(const std::string& name) {
    for (ZRDirection side : kZRSideOrder)
        if (ZRDirectionName(side) == name) return side;
    return static_cast<ZRDirection>(0);
}

int ZRSideIndex(int32_t side) {
    for (int i = 0; i < 4; ++i)
        if (kZRSideOrder[i] == side) return i;
    return -1;
}

// Anything but a single side leaves the coordinates unchanged.
void ZRStepAcross(int32_t side, int32_t& x, int32_t& y) {
    switch (side) {
        case ZRNorth: ++y; break;
        case ZRSouth: --y; break;
        case ZRWest: ++x; break;
        case ZREast: --x; break;
        default: break;
    }
}
