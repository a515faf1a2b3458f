#pragma once
#include "ZR/ZRCell.h"

// A T-junction whose turn into the stem crosses the through road on a flyover; its arrows follow
// the same rule as the four-lane T-junction's.
class ZROverpassIntersection : public ZRCell {
public:
    platform::Ref<platform::SceneObject> ArrowRightOff, ArrowRightOn, ArrowLeftOn, ArrowLeftOff, ArrowStraightL,
        ArrowStraightR;

    void ShowDirectionArrow(int32_t cellentry, int32_t cellexit) override;
};
