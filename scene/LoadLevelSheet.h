#pragma once
#include "platform/core/Ref.h"
#include "ui/MenuSheet.h"

namespace platform {
class VolumeTween;
}

// The page shown while the menu hands over to the loader: the music fades out as it opens, and
// the loader scene starts when it has opened (the page that led here named the next scene).
class LoadLevelSheet : public MenuSheet {
public:
    static constexpr float kMusicFadeSeconds = 1;
    platform::Ref<platform::VolumeTween> MenuVolume;

    void OnFadeInStarted() override;
    void OnFadeInCompleted() override;
};
