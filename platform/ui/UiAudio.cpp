/*
 * Plays one-shot sounds through an AudioSource on the first UI root's object, adding the source
 * when there is none and reusing it afterwards. One global volume scales the sounds.
 */
#include "platform/ui/UiAudio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRoot.h"

namespace platform {

namespace {
float gVolume = 1;
// Not reset, so later calls without a root are dropped silently.
bool gWarned = false;
}  // namespace

void UiAudio::SetVolume(float volume) { gVolume = std::clamp(volume, 0.0f, 1.0f); }
float UiAudio::Volume() { return gVolume; }

void UiAudio::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return;
    const auto& roots = UiRoot::All();
    if (roots.empty() || !roots.front()->Object()) {
        if (!gWarned) Log::Warning("An interface sound was asked for with no UI root to play it");
        gWarned = true;
        return;
    }
    SceneObject& holder = *roots.front()->Object();
    AudioSource* source = holder.GetComponent<AudioSource>();
    if (!source) source = holder.AddComponent<AudioSource>();
    // Both factors lie within 0 to 1: a volume of 0.5 under a global 0.4 plays at 0.2.
    source->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f) * gVolume);
}

}  // namespace platform
