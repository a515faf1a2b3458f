#pragma once
#include <functional>
#include <memory>

#include "platform/render/Color.h"
#include "ui/MenuSheet.h"
#include "ui/OptionToggles.h"

namespace platform {
class AudioClip;
class UiLabel;
}  // namespace platform

// The page before the first drive: the steering input and gearbox once more, then the drive.
class ControlsSheet : public MenuSheet {
public:
    static constexpr float kStartEngineVolume = 0.5f;

    OptionToggles::Toggles PlayerInput;
    OptionToggles::Toggles Gearbox;
    platform::Color SelectedColor{0.22f, 0.62f, 0.30f, 1};
    platform::Color DeSelectedColor{0.20f, 0.22f, 0.27f, 1};
    platform::Ref<platform::UiLabel> SteeringLbl;
    platform::Ref<platform::UiLabel> GearboxLbl;
    std::shared_ptr<platform::AudioClip> StartEngine;
    platform::Ref<MenuSheet> Loadlevel;

    void ActivateSheet() override;
    void OnNextButton() override;
    // Back to the page before, behind the black overlay (there is no camera path for it).
    void OnPrevButton() override;

    void OnPlayerInputChanged();
    void OnGearboxChanged();

private:
    // The toggle just switched on in a row: its choice stored and named in the label under the row.
    void Choose(const platform::Ref<platform::UiLabel>& shown, const std::function<void(int)>& store);

    bool _changed = false;
};
