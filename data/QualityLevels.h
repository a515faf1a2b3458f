#pragma once
#include "data/BVKQuality.h"

// The renderer's quality level for each graphics option: the one table every quality switch
// reads (far clip, mirrors, shadows, image effects, birds).
//   eLow  -> 0: short view, no mirrors, no shadows, no image effects, no birds
//   eAuto -> 2: mirrors and shadows, no image effects, no birds
//   eHigh -> 3: everything, image effects and birds included
int EngineQualityLevel(BVKQuality quality);
