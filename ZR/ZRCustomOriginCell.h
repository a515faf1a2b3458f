#pragma once
#include "ZR/ZRCell.h"

// A cell whose road runs far from its centre: streaming distances are measured from CellOrigin,
// a point on the road, instead of the cell's own origin.
class ZRCustomOriginCell : public ZRCell {
public:
    platform::Ref<platform::SceneObject> CellOrigin;

    platform::Transform& Origin() override;
};
