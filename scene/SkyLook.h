#pragma once
#include "platform/render/Color.h"

// The sky of a drive: the colour behind the world (and of its haze), the ambient light and the
// sun.
struct SkyLook {
    platform::Color sky;
    platform::Color ambient;
    platform::Color sun;
    float sunIntensity = 1;
};
