/*
 * Each hook runs MenuSheet's own step first, then adds its part: playing the music tween in
 * reverse, or switching to the loader scene.
 */
#include "scene/LoadLevelSheet.h"

#include "platform/core/Runtime.h"
#include "platform/ui/VolumeTween.h"
#include "scene/LevelLoaderScene.h"

void LoadLevelSheet::OnFadeInStarted() {
    MenuSheet::OnFadeInStarted();
    if (platform::VolumeTween* music = MenuVolume.Get()) {
        music->SetDuration(kMusicFadeSeconds);
        music->PlayReverse();
    }
}

void LoadLevelSheet::OnFadeInCompleted() {
    MenuSheet::OnFadeInCompleted();
    platform::Runtime::Current().Scenes().Load(kLevelLoaderSceneName);
}
