/*
 * Classifies a crossing of a cell by its entry and exit sides, with right-hand turns as the base
 * table.
 */
#include "ZR/ZRCellMove.h"

// Entering through the north side means heading south, so a right turn leaves by the west.
ZRDirection ZRRightTurnExit(int32_t entry) {
    switch (entry) {
        case ZRNorth: return ZRWest;
        case ZRWest: return ZRSouth;
        case ZRSouth: return ZREast;
        case ZREast: return ZRNorth;
        default: return static_cast<ZRDirection>(0);
    }
}

ZRDirection ZRLeftTurnExit(int32_t entry) { return GetOppositeDirection(ZRRightTurnExit(entry)); }

ZRCellMove ZRMoveOf(int32_t entry, int32_t exit) {
    if (ZRSideIndex(entry) < 0 || ZRSideIndex(exit) < 0) return ZRCellMove::None;
    if (exit == entry) return ZRCellMove::Back;
    if (exit == GetOppositeDirection(entry)) return ZRCellMove::Straight;
    // Only the two turns remain here: from North, West is Right and East is Left.
    return exit == ZRRightTurnExit(entry) ? ZRCellMove::Right : ZRCellMove::Left;
}
