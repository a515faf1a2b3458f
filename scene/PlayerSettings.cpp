#include "scene/PlayerSettings.h"

#include "data/LocalPlayer.h"
#include "data/QualityLevels.h"
#include "platform/audio/Audio.h"
#include "platform/render/Renderer.h"

namespace PlayerSettings {

void ApplyVolumes(const LocalPlayer& player) {
    if (platform::Audio* audio = platform::Audio::Current()) {
        audio->SetGroupVolume(platform::AudioGroup::Music, player.MusicVolume);
        audio->SetGroupVolume(platform::AudioGroup::Effects, player.SoundFxVolume);
    }
}

void ApplyQuality(BVKQuality quality) {
    if (platform::Renderer* renderer = platform::Renderer::Current()) renderer->SetQualityLevel(EngineQualityLevel(quality));
}

}  // namespace PlayerSettings
