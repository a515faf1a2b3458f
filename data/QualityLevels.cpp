/*
 * Turns the graphics option into a numeric level and sets the current renderer's level and shadows
 * from it.
 */
#include "data/QualityLevels.h"

#include "platform/render/Renderer.h"

int EngineQualityLevel(BVKQuality quality) {
    switch (quality) {
    case BVKQuality::eLow: return 0;
    case BVKQuality::eHigh: return 3;
    case BVKQuality::eAuto: break;
    }
    return 2;
}

// eHigh gives level 3 with shadows at 2048, eAuto level 2 with shadows at 1024; eLow gives level
// 0, which turns shadows off.
void ApplyQualityLevel(BVKQuality quality) {
    platform::Renderer* renderer = platform::Renderer::Current();
    if (!renderer) return;
    int level = EngineQualityLevel(quality);
    renderer->SetQualityLevel(level);
    platform::ShadowSettings& shadows = renderer->Settings().shadows;
    shadows.enabled = level >= kShadowQualityLevel;
    // Sharper shadow edges with everything else on.
    shadows.resolution = level >= kImageEffectsQualityLevel ? 2048 : 1024;
}
