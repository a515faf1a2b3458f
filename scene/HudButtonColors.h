#pragma once
#include "platform/render/Color.h"

// The HUD buttons' default colours while what they switch is on.
namespace HudButtonColors {
inline const platform::Color kLightsOn{0.25f, 0.85f, 0.3f, 1};
inline const platform::Color kCruiseOn{0.3f, 0.55f, 1.0f, 1};
}  // namespace HudButtonColors
