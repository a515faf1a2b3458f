/*
 * Puts the stored steering input and gearbox on two rows of toggles and writes a new choice
 * straight into the local player. ActivateSheet switches on the toggle of each stored value; both
 * change handlers go through Choose, which takes the toggle now reporting, stores its value and
 * sets _changed. OnNextButton saves only when that flag is set, then names the world scene as the
 * next level and moves on to the Loadlevel sheet.
 */
#include "ui/ControlsSheet.h"

#include "data/LocalPlayer.h"
#include "data/GameDataProperties.h"
#include "platform/ui/UiAudio.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiToggle.h"
#include "scene/BVKGlobals.h"
#include "scene/WorldScene.h"
#include "ui/MenuSheetManager.h"

namespace {
void Show(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
    if (platform::UiLabel* l = label.Get()) l->SetText(text);
}
}  // namespace

void ControlsSheet::ActivateSheet() {
    MenuSheet::ActivateSheet();
    if (!_local) return;
    int input = static_cast<int>(_local->InputMode);
    OptionToggles::SwitchOn(PlayerInput, input);
    Show(SteeringLbl, OptionToggles::NameAt(PlayerInput, input));
    // The row needs a real gearbox, so a player without one gets the automatic before the value
    // picks a toggle.
    if (_local->Gearbox == GearboxType::eNone) _local->Gearbox = GearboxType::eAutomatic;
    int gearbox = static_cast<int>(_local->Gearbox);
    OptionToggles::SwitchOn(Gearbox, gearbox);
    Show(GearboxLbl, OptionToggles::NameAt(Gearbox, gearbox));
    OptionToggles::ColourAll(PlayerInput, SelectedColor, DeSelectedColor);
    OptionToggles::ColourAll(Gearbox, SelectedColor, DeSelectedColor);
}

void ControlsSheet::Choose(const platform::Ref<platform::UiLabel>& shown, const std::function<void(int)>& store) {
    platform::UiToggle* toggle = platform::UiToggle::Current();
    // A toggle that changes while the sheet is hidden stores nothing and doesn't count as a
    // change.
    if (!_sheetVisible || !toggle || !_local) return;
    OptionToggles::Colour(*toggle, SelectedColor, DeSelectedColor);
    // A toggle that went off is only recoloured; the value comes from the one that went on.
    if (!toggle->Value()) return;
    store(OptionToggles::Value(*toggle));
    Show(shown, OptionToggles::Name(*toggle));
    _changed = true;
}

void ControlsSheet::OnPlayerInputChanged() {
    Choose(SteeringLbl, [this](int v) { _local->InputMode = static_cast<InputMode>(v); });
}

void ControlsSheet::OnGearboxChanged() {
    Choose(GearboxLbl, [this](int v) { _local->Gearbox = static_cast<GearboxType>(v); });
}

void ControlsSheet::OnNextButton() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager || manager->Switching() || !_local) return;
    if (_changed) _local->Save(_data.Get());
    platform::UiAudio::Play(StartEngine, kStartEngineVolume);
    BVKGlobals::NextLevelName = kWorldSceneName;
    if (MenuSheet* load = Loadlevel.Get()) manager->ActivateSheet(load, false, 0);
}

void ControlsSheet::OnPrevButton() {
    MenuSheetManager* manager = _manager.Get();
    if (MenuSheet* prev = PrevSheet.Get(); manager && prev) manager->ActivateSheet(prev, true, 0);
}
