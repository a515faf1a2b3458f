#pragma once
#include "platform/render/Color.h"

namespace platform {

// Scene-wide lighting: the ambient light that every lit surface gets, and linear distance fog
// (surfaces blend to FogColor between FogStart and FogEnd metres from the camera).
struct RenderSettings {
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.6f, 0.7f, 0.8f, 1};
    float fogStart = 50;
    float fogEnd = 300;
};

}  // namespace platform
