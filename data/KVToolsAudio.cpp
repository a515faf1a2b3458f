#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/audio/AudioSource.h"

// Its own file: only programs that play sounds pull in the audio service.
void KVTools::PlayOneShot(platform::AudioSource& source, std::shared_ptr<platform::AudioClip> clip) {
    source.SetVolume(LocalPlayer::Instance().SoundFxVolume);
    source.PlayOneShot(std::move(clip));
}
