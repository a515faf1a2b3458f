#pragma once
#include "platform/core/Component.h"

// On a truck's camera position: where the chase camera aims, as a share of its height.
class CameraSettings : public platform::Component {
public:
    float HeightRatio = 0.5f;
};
