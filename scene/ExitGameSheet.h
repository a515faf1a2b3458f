#pragma once
#include "platform/core/Ref.h"
#include "ui/MenuSheet.h"

namespace platform {
class VolumeTween;
}

// The page shown as the game closes: the music fades out and the application quits.
class ExitGameSheet : public MenuSheet {
public:
    static constexpr float kMusicFadeSeconds = 1;
    platform::Ref<platform::VolumeTween> MenuVolume;

    void OnFadeInStarted() override;
    void OnFadeInCompleted() override;
};
