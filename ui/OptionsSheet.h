#pragma once
#include <functional>

#include "data/BVKQuality.h"
#include "platform/render/Color.h"
#include "ui/MenuSheet.h"
#include "ui/OptionToggles.h"

namespace platform {
class UiSlider;
}

// The player's settings: music and effects volume, steering input, graphics quality, gearbox
// and street traffic, saved when the page is left after a change. Volumes take effect at once,
// quality when the page is left, input and gearbox at the next drive. A development panel shows
// in Beta builds.
class OptionsSheet : public MenuSheet {
public:
    platform::Ref<platform::UiSlider> Music;
    platform::Ref<platform::UiSlider> SoundFx;
    OptionToggles::Toggles PlayerInput;
    OptionToggles::Toggles Quality;
    OptionToggles::Toggles Gearbox;
    // On means street traffic off.
    platform::Ref<platform::UiToggle> Traffic;
    platform::Ref<platform::SceneObject> Development;
    platform::Color SelectedColor{0.22f, 0.62f, 0.30f, 1};
    platform::Color DeSelectedColor{0.20f, 0.22f, 0.27f, 1};

    void ActivateSheet() override;
    void OnPrevButton() override;
    void OnStarted() override;

    void OnMusicVolumeChanged();
    void OnSoundFXVolumeChanged();
    void OnPlayerInputChanged();
    void OnGameQualityChanged();
    void OnGearboxChanged();
    void OnTrafficChanged();

    bool Changed() const { return _changed; }

private:
    // The toggle whose change is being handled, when the page is visible; colours it.
    platform::UiToggle* ChangedToggle();
    // A choice toggle switched on: its value stored, its name shown.
    void Choose(const std::function<void(int)>& store);

    bool _changed = false;
    BVKQuality _quality = BVKQuality::eAuto;
};
