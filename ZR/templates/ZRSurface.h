#pragma once

// What a piece of the world is made of: each surface is drawn with its own shared textured
// material (Plain has no texture and shows its vertex colours only).
enum class ZRSurface {
    Plain,
    Grass,
    Lawn,      // the trimmed ground of towns
    Asphalt,
    Marking,   // road paint, worn
    Gravel,    // cargo yards
    Concrete,  // forecourts, bridges, kerbs
    Paving,    // town pavements
    Dirt,      // verges, embankments
    Plaster,   // a house front with windows
    Brick,     // a brick front with windows
    Cladding,  // the ribbed metal of halls and barns
    Glazing,   // an office front of glass and steel
    Roof,      // tiles
    Door,
    Bark,
    Leaves,
};

inline constexpr int kZRSurfaceCount = static_cast<int>(ZRSurface::Leaves) + 1;
