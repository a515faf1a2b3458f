/*
 * Names a move across a T-junction by finding the stem first and then comparing entry and exit
 * with it. The result also picks one of six arrows.
 */
#include "ZR/ZRTJunctionMove.h"

#include <bit>

#include "ZR/ZRCellMove.h"

ZRDirection ZRTJunctionStem(ZRDirectionSet exits) {
    // Bits outside the four sides are masked off so they do not count. With north, east and south
    // open, north and south pair up, which leaves east as the stem.
    if (std::popcount(static_cast<uint32_t>(exits & kZRAllSides)) != 3) return static_cast<ZRDirection>(0);
    for (ZRDirection side : kZRSideOrder)
        if ((exits & side) && !(exits & GetOppositeDirection(side))) return side;
    return static_cast<ZRDirection>(0);
}

ZRTJunctionMove ZRTJunctionMoveOf(ZRDirectionSet exits, int32_t entry, int32_t exit) {
    const ZRDirection stem = ZRTJunctionStem(exits);
    if (!stem || !(exits & entry) || !(exits & exit)) return ZRTJunctionMove::None;
    const ZRCellMove move = ZRMoveOf(entry, exit);
    if (entry == stem) {
        if (move == ZRCellMove::Right) return ZRTJunctionMove::RightOut;
        if (move == ZRCellMove::Left) return ZRTJunctionMove::LeftOut;
    } else if (exit == stem) {
        if (move == ZRCellMove::Right) return ZRTJunctionMove::RightInto;
        if (move == ZRCellMove::Left) return ZRTJunctionMove::LeftInto;
    } else if (move == ZRCellMove::Straight) {
        // The driver's left going straight on is the side a left turn would leave by.
        return ZRLeftTurnExit(entry) == stem ? ZRTJunctionMove::StraightStemLeft : ZRTJunctionMove::StraightStemRight;
    }
    return ZRTJunctionMove::None;
}

platform::SceneObject* ZRTJunctionArrow(ZRDirectionSet exits, int32_t entry, int32_t exit,
                                        const std::array<platform::SceneObject*, 6>& arrows) {
    const ZRTJunctionMove move = ZRTJunctionMoveOf(exits, entry, exit);
    // None is 0, so RightOut (1) takes slot 0 and StraightStemRight (6) slot 5; the enum and the
    // array must keep the same order.
    return move == ZRTJunctionMove::None ? nullptr : arrows[static_cast<size_t>(move) - 1];
}
