/*
 * Copies the player's two volumes to the mixer groups; call it again after changing either, as
 * nothing here watches them.
 */
#include "scene/PlayerSettings.h"

#include "data/LocalPlayer.h"
#include "platform/audio/Audio.h"

namespace PlayerSettings {

void ApplyVolumes(const LocalPlayer& player) {
    if (platform::Audio* audio = platform::Audio::Current()) {
        audio->SetGroupVolume(platform::AudioGroup::Music, player.MusicVolume);
        audio->SetGroupVolume(platform::AudioGroup::Effects, player.SoundFxVolume);
    }
}

}  // namespace PlayerSettings
