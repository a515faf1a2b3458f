#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/UiCallbackList.h"

namespace platform {
class SceneObject;
class UiButton;
class UiLabel;
class UiKeyNavigator;
}  // namespace platform
class AccessoriesSheet;
class AccessorySheet;
class ControlsSheet;
class ExitGameSheet;
class GarageSheet;
class LevelControl;
class LoadLevelSheet;
class MenuSheet;
class OptionsSheet;
class PaintsSheet;
class PowertrainSheet;
class ProfileSheet;
class SelectSaveSheet;
class VehiclesSheet;
class WelcomeSheet;
class WheelsSheet;

// Builders of the menu's pages. Each makes its sheet on an object below `sheets` (the sheet
// manager's object) and the page itself (the sheet's Objs) below that, laid out for a
// 1280 × 720 screen and driven by mouse or keyboard. The scene links the pages to one another.
namespace MenuPages {

WelcomeSheet* BuildWelcome(platform::SceneObject& sheets);
OptionsSheet* BuildOptions(platform::SceneObject& sheets);
ControlsSheet* BuildControls(platform::SceneObject& sheets);
GarageSheet* BuildGarage(platform::SceneObject& sheets);
// The garage's shop lists and the accessory slots.
VehiclesSheet* BuildVehicles(platform::SceneObject& sheets);
PowertrainSheet* BuildPowertrain(platform::SceneObject& sheets);
PaintsSheet* BuildPaints(platform::SceneObject& sheets);
WheelsSheet* BuildWheels(platform::SceneObject& sheets);
AccessoriesSheet* BuildAccessories(platform::SceneObject& sheets);
AccessorySheet* BuildAccessory(platform::SceneObject& sheets);
LoadLevelSheet* BuildLoading(platform::SceneObject& sheets);
// The company page and the choice between the server's saved game and this device's.
ProfileSheet* BuildProfile(platform::SceneObject& sheets);
SelectSaveSheet* BuildSelectSave(platform::SceneObject& sheets);
ExitGameSheet* BuildExit(platform::SceneObject& sheets);
// The level-select panel over the welcome page.
LevelControl* BuildLevelSelect(WelcomeSheet& welcome);

// Shared parts of the pages.
// The page object of a sheet (a panel, with a keyboard navigator whose Escape is the sheet's
// back button unless noBack).
platform::SceneObject* Page(MenuSheet& sheet, bool noBack = false);
// The funds box in the top-left corner; returns its value label (with its pulse).
platform::UiLabel* FundsBox(platform::SceneObject& page);
// A page title at the top.
platform::UiLabel* Title(platform::SceneObject& page, const std::string& text);
// The BACK button in the bottom-left corner, bound to the sheet's back move.
platform::UiButton* BackButton(platform::SceneObject& page, MenuSheet& sheet);
// Binds a button's clicks (or a toggle's or slider's changes) to a member of a sheet, through
// a weak handle.
template <class S>
void Bind(platform::UiCallbackList& list, S& sheet, void (S::*handler)()) {
    platform::Ref<S> target(&sheet);
    list.Add([target, handler] {
        if (S* s = target.Get()) (s->*handler)();
    });
}

}  // namespace MenuPages
