/*
 * Shares the straight and left arrows with the base class and picks between two own arrows for
 * right turns; other moves change nothing.
 */
#include "ZR/ZRRTIntersection.h"

#include "ZR/ZRCellMove.h"
#include "platform/core/SceneObject.h"

void ZRRTIntersection::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    switch (ZRMoveOf(cellentry, cellexit)) {
        case ZRCellMove::Straight:
        case ZRCellMove::Left: ZRCell::ShowDirectionArrow(cellentry, cellexit); break;
        case ZRCellMove::Right:
            // If the side opposite the exit is open too, the turn ends on the through road, so it
            // began in the stem.
            if (IsExit(GetOppositeDirection(cellexit))) ShowOwnArrow(ArrowOn.Get());
            else if (IsExit(GetOppositeDirection(cellentry))) ShowOwnArrow(ArrowOff.Get());
            break;
        default: break;
    }
}
