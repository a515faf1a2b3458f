/*
 * Copies the player's settings into the widgets when the sheet is activated, and writes each
 * change back to _local as its handler runs. The handlers find their widget through the toggle's
 * or slider's Current() and ignore changes while the sheet is not visible. Changes set _changed,
 * and OnPrevButton then applies a different quality and saves.
 */
#include "ui/OptionsSheet.h"

#include "data/LocalPlayer.h"
#include "data/QualityLevels.h"
#include "data/GameDataProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "scene/BVKGlobals.h"
#include "scene/PlayerSettings.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheetManager.h"

void OptionsSheet::OnStarted() {
    if (platform::SceneObject* panel = Development.Get()) panel->SetActive(BVKGlobals::Beta);
}

void OptionsSheet::ActivateSheet() {
    MenuSheet::ActivateSheet();
    if (!_local) return;
    if (platform::UiSlider* s = Music.Get()) s->SetValue(_local->MusicVolume);
    if (platform::UiSlider* s = SoundFx.Get()) s->SetValue(_local->SoundFxVolume);
    // The stored enum value serves as an index here, while Choose stores the value from the
    // toggle's Tag. The order of each list must therefore match its Tags, or the page shows
    // another choice than the one saved.
    OptionToggles::SwitchOn(PlayerInput, static_cast<int>(_local->InputMode));
    OptionToggles::SwitchOn(Quality, static_cast<int>(_local->GameQuality));
    // No gearbox chosen yet, or a value without a toggle, shows the first entry; this line leaves
    // the stored setting alone.
    if (_local->Gearbox == GearboxType::eNone || !OptionToggles::SwitchOn(Gearbox, static_cast<int>(_local->Gearbox)))
        OptionToggles::SwitchOn(Gearbox, 0);
    // The quality to compare with on leaving, so choosing another level and then going back does
    // not apply it again.
    _quality = _local->GameQuality;
    // The toggle means traffic off, so the setting is inverted here and again in OnTrafficChanged.
    if (platform::UiToggle* t = Traffic.Get()) t->SetValue(!_local->Traffic);
    for (const auto* list : {&PlayerInput, &Quality, &Gearbox}) OptionToggles::ColourAll(*list, SelectedColor, DeSelectedColor);
    if (platform::UiToggle* t = Traffic.Get()) OptionToggles::Colour(*t, SelectedColor, DeSelectedColor);
}

platform::UiToggle* OptionsSheet::ChangedToggle() {
    platform::UiToggle* toggle = platform::UiToggle::Current();
    if (!_sheetVisible || !toggle || !_local) return nullptr;
    OptionToggles::Colour(*toggle, SelectedColor, DeSelectedColor);
    return toggle;
}

void OptionsSheet::Choose(const std::function<void(int)>& store) {
    platform::UiToggle* toggle = ChangedToggle();
    // A toggle switched off has been recoloured by ChangedToggle but stores nothing; the one
    // switched on in its place supplies the value.
    if (!toggle || !toggle->Value()) return;
    store(OptionToggles::Value(*toggle));
    Toast(OptionToggles::Name(*toggle), false);
    _changed = true;
}

void OptionsSheet::OnPlayerInputChanged() {
    Choose([this](int v) { _local->InputMode = static_cast<InputMode>(v); });
}

void OptionsSheet::OnGameQualityChanged() {
    Choose([this](int v) { _local->GameQuality = static_cast<BVKQuality>(v); });
}

void OptionsSheet::OnGearboxChanged() {
    Choose([this](int v) { _local->Gearbox = static_cast<GearboxType>(v); });
}

void OptionsSheet::OnTrafficChanged() {
    platform::UiToggle* toggle = ChangedToggle();
    if (!toggle) return;
    _changed = true;
    _local->Traffic = !toggle->Value();
    Toast(_local->Traffic ? "Traffic 'On'" : "Traffic 'Off'", false);
}

void OptionsSheet::OnMusicVolumeChanged() {
    platform::UiSlider* slider = platform::UiSlider::Current();
    if (!_sheetVisible || !slider || !_local) return;
    _changed = true;
    _local->MusicVolume = slider->Value();
    // Applied at once so that the player hears the slider move; saving waits for OnPrevButton.
    PlayerSettings::ApplyVolumes(*_local);
}

void OptionsSheet::OnSoundFXVolumeChanged() {
    platform::UiSlider* slider = platform::UiSlider::Current();
    if (!_sheetVisible || !slider || !_local) return;
    _changed = true;
    _local->SoundFxVolume = slider->Value();
    PlayerSettings::ApplyVolumes(*_local);
}

void OptionsSheet::OnPrevButton() {
    MenuSheetManager* manager = _manager.Get();
    // A press while the sheets are switching is dropped whole, so it neither leaves the page a
    // second time nor saves.
    if (manager && manager->Switching()) return;
    MenuSheet::OnPrevButton();
    if (!_changed || !_local) return;
    if (_local->GameQuality != _quality) {
        ApplyQualityLevel(_local->GameQuality);
        _quality = _local->GameQuality;
    }
    _local->Save(_data.Get());
}
