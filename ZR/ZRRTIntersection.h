#pragma once
#include "ZR/ZRCell.h"

// A T-junction of one-lane roads. Straight on and left turns take the shared arrows; a right
// turn out of the stem shows ArrowOn, a right turn from the through road into the stem ArrowOff.
class ZRRTIntersection : public ZRCell {
public:
    platform::Ref<platform::SceneObject> ArrowOff, ArrowOn;

    void ShowDirectionArrow(int32_t cellentry, int32_t cellexit) override;
};
