#pragma once
#include "ZR/templates/ZRSurface.h"
#include "platform/math/Math.h"
#include "platform/render/Image.h"

// The world's textures, painted in code: tileable asphalt, paint, grass, gravel, concrete,
// paving and dirt, and house fronts with their windows, roof tiles, doors, bark and leaves.
// Textures are near white where the surface takes its colour from the model (walls, roofs,
// doors, leaves), so one texture serves every colour of house.
class ZRSurfaceTextures {
public:
    static constexpr int kSize = 256;

    // How many metres one repeat of the texture covers (across, along or up).
    static platform::Vec2 TileMetres(ZRSurface surface);
    // The picture, top row first; the same every time. Plain gives an empty image.
    static platform::Image Paint(ZRSurface surface, int size = kSize);
};
