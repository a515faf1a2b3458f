#pragma once
#include "data/BVKQuality.h"

class LocalPlayer;

// Puts the player's options into effect on the engine's services: the music and effects volumes
// on the audio mixer, the graphics option as the renderer's quality level. Services that are
// missing (a run without sound or pictures) are passed over.
namespace PlayerSettings {

void ApplyVolumes(const LocalPlayer& player);
void ApplyQuality(BVKQuality quality);

}  // namespace PlayerSettings
