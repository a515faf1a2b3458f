/*
 * Picks the overpass's arrow by the shared T-junction rule, from its exits and the sides driven,
 * and hands it to ShowOwnArrow.
 */
#include "ZR/ZROverpassIntersection.h"

#include "ZR/ZRTJunctionMove.h"
#include "platform/core/SceneObject.h"

void ZROverpassIntersection::ShowDirectionArrow(int32_t cellentry, int32_t cellexit) {
    ShowOwnArrow(ZRTJunctionArrow(Exits(), cellentry, cellexit,
                                  {ArrowRightOn.Get(), ArrowRightOff.Get(), ArrowLeftOn.Get(), ArrowLeftOff.Get(),
                                   ArrowStraightL.Get(), ArrowStraightR.Get()}));
}
