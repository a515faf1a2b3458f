#pragma once
#include <array>

#include "ZR/ZRCell.h"

// A roundabout: four arrow objects, one per move (right turn, straight on, left turn, back),
// drawn for a driver coming in from the south and turned into place for the side entered by.
class ZRRoundabout : public ZRCell {
public:
    std::array<platform::Ref<platform::SceneObject>, 4> Arrows;

    void ShowDirectionArrow(int32_t cellentry, int32_t cellexit) override;
};
