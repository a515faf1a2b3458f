#pragma once

class LocalPlayer;

// Puts the player's volumes into effect on the audio mixer (the graphics option goes through
// ApplyQualityLevel). Without a mixer (a run without sound) nothing happens.
namespace PlayerSettings {

void ApplyVolumes(const LocalPlayer& player);

}  // namespace PlayerSettings
