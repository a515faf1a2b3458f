#pragma once
#include "platform/math/Math.h"

// The middle of the screen, where a look or orbit gesture may begin: more than a fifth of the
// width from the left and right edges and a fifth of the height from the bottom and top (whole
// pixels). Touches elsewhere belong to the HUD's controls.
struct CameraTouchZone {
    static bool Contains(platform::Vec2 position, int screenWidth, int screenHeight);
    // Drag in pixels that turns the view by 180 degrees: the zone's width.
    static float Width(int screenWidth);
};
