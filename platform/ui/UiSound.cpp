/*
 * Plays the clip from three pointer handlers that share PlayFor, which ignores triggers other than
 * the chosen one. Each handler returns false, so the event still bubbles on to the parents as if
 * no sound were there.
 */
#include "platform/ui/UiSound.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiAudio.h"
#include "platform/ui/UiButton.h"

namespace platform {

void UiSound::PlayFor(Trigger t) {
    if (t != _trigger) return;
    // A disabled button stays silent.
    if (UiButton* b = Object()->GetComponent<UiButton>(); b && !b->IsInteractable()) return;
    UiAudio::Play(_clip, _volume);
}

bool UiSound::OnPointerPress(const UiPointerEvent&) {
    PlayFor(Trigger::Press);
    return false;
}

bool UiSound::OnPointerClick(const UiPointerEvent&) {
    PlayFor(Trigger::Click);
    return false;
}

bool UiSound::OnPointerRelease(const UiPointerEvent&) {
    PlayFor(Trigger::Release);
    return false;
}

}  // namespace platform
