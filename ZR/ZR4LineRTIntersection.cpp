/*
 * Lets ZRTJunctionArrow choose among the cell's own arrows; ShowOwnArrow swaps the choice in, and
 * null changes nothing.
 */
#include "ZR/ZR4LineRTIntersection.h"

#include "ZR/ZRTJunctionMove.h"
#include "platform/core/SceneObject.h"

void ZR4LineRTIntersection::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    ShowOwnArrow(ZRTJunctionArrow(Exits(), cellentry, cellexit,
                                  {RightOn.Get(), RightOff.Get(), LeftOn.Get(), LeftOff.Get(), StraightL.Get(),
                                   StraightR.Get()}));
}
