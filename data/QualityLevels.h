#pragma once
#include "data/BVKQuality.h"

// The renderer's quality level for each graphics option: the one table every quality switch
// reads (far clip, mirrors, shadows, image effects, birds).
//   eLow  -> 0: short view, no mirrors, no shadows, no image effects, no birds
//   eAuto -> 2: mirrors and shadows, no image effects, no birds
//   eHigh -> 3: everything, image effects and birds included
int EngineQualityLevel(BVKQuality quality);

// Levels from which the truck's mirrors show, the renderer draws the sun's shadows, and the
// camera's image effects run.
inline constexpr int kMirrorQualityLevel = 1;
inline constexpr int kShadowQualityLevel = 1;
inline constexpr int kImageEffectsQualityLevel = 3;

// Puts the option on the renderer of the running game: its quality level, and the sun's shadows
// on or off with it (a finer shadow map at the highest level). Nothing without a renderer.
void ApplyQualityLevel(BVKQuality quality);
