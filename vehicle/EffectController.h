#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class ImageEffect;
}

// Switches the camera's four image effects with the graphics quality: on exactly while the
// renderer's quality level reaches kImageEffectsQualityLevel, checked every frame (each effect
// may be absent).
class EffectController : public platform::Component {
public:
    platform::Ref<platform::ImageEffect> Glow;
    platform::Ref<platform::ImageEffect> ColorCorrection;
    platform::Ref<platform::ImageEffect> Vignette;
    platform::Ref<platform::ImageEffect> Antialiasing;

    void OnFrame() override;
};
