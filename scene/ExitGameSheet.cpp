/*
 * Ties closing the game to the page's fade-in: the music starts fading with it, and the quit is
 * requested once the page is fully shown.
 */
#include "scene/ExitGameSheet.h"

#include "platform/core/Runtime.h"
#include "platform/ui/VolumeTween.h"

void ExitGameSheet::OnFadeInStarted() {
    MenuSheet::OnFadeInStarted();
    if (platform::VolumeTween* music = MenuVolume.Get()) {
        // Played in reverse the tween runs from its To value, so that is set to the current volume
        // to avoid a jump.
        music->SetTo(music->Value());
        music->SetDuration(kMusicFadeSeconds);
        music->PlayReverse();
    }
}

void ExitGameSheet::OnFadeInCompleted() {
    MenuSheet::OnFadeInCompleted();
    platform::Runtime::Current().RequestQuit();
}
