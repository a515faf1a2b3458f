/*
 * Picks the cell's own arrow for an entry and exit side and passes its object to ShowOwnArrow.
 */
#include "ZR/ZRIntersection.h"

#include "platform/core/SceneObject.h"

// Returns the field itself, not its object, so an arrow that is not set still differs from a pair
// that is no move. Entry 1 and exit 8 give N2E; equal sides, 0 or combined sides give nullptr.
ZRIntersection::Arrow* ZRIntersection::ArrowFor(int32_t cellentry, int32_t cellexit) {
    switch (cellentry) {
        case ZRNorth: return cellexit == ZRSouth ? &N2S : cellexit == ZREast ? &N2E : cellexit == ZRWest ? &N2W : nullptr;
        case ZRSouth: return cellexit == ZRNorth ? &S2N : cellexit == ZRWest ? &S2W : cellexit == ZREast ? &S2E : nullptr;
        case ZRWest: return cellexit == ZREast ? &W2E : cellexit == ZRNorth ? &W2N : cellexit == ZRSouth ? &W2S : nullptr;
        case ZREast: return cellexit == ZRWest ? &E2W : cellexit == ZRNorth ? &E2N : cellexit == ZRSouth ? &E2S : nullptr;
        default: return nullptr;
    }
}

void ZRIntersection::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    if (Arrow* arrow = ArrowFor(cellentry, cellexit)) ShowOwnArrow(arrow->Get());
}
