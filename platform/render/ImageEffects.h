#pragma once
#include "platform/math/Math.h"
#include "platform/render/ImageEffect.h"

namespace platform {

// Bright parts of the picture (lamps, the sun on white paint) bleed a soft glow around them.
class GlowEffect : public ImageEffect {
public:
    float Threshold = 0.85f;  // brightness (luminance, 0..1) where the glow starts
    float Intensity = 0.5f;
    void Describe(PostEffects& effects) const override;
};

// Exposure, contrast, saturation and a colour cast over the whole picture.
class ColorCorrectionEffect : public ImageEffect {
public:
    float Exposure = 1.0f;
    float Contrast = 1.08f;
    float Saturation = 1.12f;
    Vec3 Tint{1.02f, 1.0f, 0.97f};
    void Describe(PostEffects& effects) const override;
};

// Darkens the picture towards its corners.
class VignetteEffect : public ImageEffect {
public:
    float Strength = 0.3f;  // darkening in the far corners
    void Describe(PostEffects& effects) const override;
};

// Smooths the stair steps along edges (a fast post-process filter).
class AntialiasingEffect : public ImageEffect {
public:
    void Describe(PostEffects& effects) const override;
};

}  // namespace platform
