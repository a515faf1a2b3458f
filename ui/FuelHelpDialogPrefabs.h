#pragma once

namespace platform {
class SceneObject;
class UiButton;
}  // namespace platform
class AddFundsUI;
class BuyFuelUI;
class HelpUI;

// The fuel, help and free-funds dialogs and the HUD's fuel button. Their look lives here; the
// menu builds the same fuel dialog for its welcome page.
namespace FuelHelpDialogPrefabs {

BuyFuelUI* BuildBuyFuelUI(platform::SceneObject& parent);
HelpUI* BuildHelpUI(platform::SceneObject& parent);
AddFundsUI* BuildAddFundsUI(platform::SceneObject& parent);
// Left of the screen's middle, clear of the driving controls; hidden until a station is reached.
platform::UiButton* BuildFuelButton(platform::SceneObject& hudRoot);

}  // namespace FuelHelpDialogPrefabs
