#pragma once
#include "ZR/ZRCell.h"

// A T-junction where a two-lane through road meets a one-lane stem: an arrow object of its own
// for each turn out of and into the stem, and for going straight with the stem on either hand.
class ZR4LineRTIntersection : public ZRCell {
public:
    platform::Ref<platform::SceneObject> RightOn, RightOff, LeftOn, LeftOff, StraightL, StraightR;

    void ShowDirectionArrow(int32_t cellentry, int32_t cellexit) override;
};
