/*
 * Copies each effect's fields into the shared pass settings, forced into range, and switches on
 * that effect alone; other settings are left as they were.
 */
#include "platform/render/ImageEffects.h"

#include <algorithm>

#include "platform/render/RenderBackend.h"

namespace platform {

void GlowEffect::Describe(PostEffects& e) const {
    e.glow = true;
    // Stops short of 1, so 1 - glowThreshold stays above zero: a Threshold of 1.5 becomes 0.99.
    e.glowThreshold = std::clamp(Threshold, 0.0f, 0.99f);
    e.glowIntensity = std::max(Intensity, 0.0f);
}

void ColorCorrectionEffect::Describe(PostEffects& e) const {
    e.grading = true;
    e.exposure = std::max(Exposure, 0.0f);
    e.contrast = std::max(Contrast, 0.0f);
    e.saturation = std::max(Saturation, 0.0f);
    e.tint = glm::max(Tint, Vec3(0));
}

void VignetteEffect::Describe(PostEffects& e) const {
    e.vignette = true;
    e.vignetteStrength = std::clamp(Strength, 0.0f, 1.0f);
}

void AntialiasingEffect::Describe(PostEffects& e) const { e.antialiasing = true; }

}  // namespace platform
