/*
 * Looks up the AudioSource on the tween's own object at each call; without one, Value() gives 0
 * and SetValue() does nothing.
 */
#include "platform/ui/VolumeTween.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace platform {

AudioSource* VolumeTween::Target() const { return Object() ? Object()->GetComponent<AudioSource>() : nullptr; }

float VolumeTween::Value() const {
    AudioSource* s = Target();
    return s ? s->Volume() : 0.0f;
}

void VolumeTween::SetValue(const float& volume) {
    if (AudioSource* s = Target()) s->SetVolume(volume);
}

}  // namespace platform
