#pragma once
#include "platform/render/Color.h"

namespace platform {

// The sun's shadows: a depth map rendered from the sun each frame, covering a sphere around the
// main camera (a little ahead of it), which every camera that draws shadows reads. Renderers
// choose whether they cast and whether they receive.
struct ShadowSettings {
    bool enabled = false;
    int resolution = 2048;      // texels per side of the map
    float distance = 70;        // metres ahead of the main camera that shadows reach
    float strength = 0.85f;     // share of the sunlight a shadow takes away
};

// Scene-wide lighting: the ambient light that every lit surface gets (unless its renderer takes
// it from light probes), linear distance fog (surfaces blend to FogColor between FogStart and
// FogEnd metres from the camera) and the sun's shadows.
struct RenderSettings {
    Color ambient{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.6f, 0.7f, 0.8f, 1};
    float fogStart = 50;
    float fogEnd = 300;
    ShadowSettings shadows;
};

}  // namespace platform
