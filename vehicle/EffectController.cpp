/*
 * Compares the quality level with a threshold each frame and brings the effects into line,
 * touching only those whose state differs; with no current renderer they go off.
 */
#include "vehicle/EffectController.h"

#include "data/QualityLevels.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Renderer.h"

void EffectController::OnFrame() {
    platform::Renderer* renderer = platform::Renderer::Current();
    bool on = renderer && renderer->QualityLevel() >= kImageEffectsQualityLevel;
    for (auto* effect : {Glow.Get(), ColorCorrection.Get(), Vignette.Get(), Antialiasing.Get()})
        if (effect && effect->Enabled() != on) effect->SetEnabled(on);
}
