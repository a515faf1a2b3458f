#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiButton;
class UiLabel;
class UiSlider;
}  // namespace platform
class BuyFuelUI;
class HelpUI;
class JobDestinationUI;
class RewardUI;

// The driving HUD's references, set in the scene. Any of them may be empty (the dialogs that come
// with later screens, a HUD without a headlight button); every user checks.
class GameMenuHelper : public platform::Component {
public:
    static GameMenuHelper* Instance() { return _instance.Get(); }

    platform::Ref<platform::UiButton> ExitButton;   // opens the quit confirmation
    platform::Ref<platform::UiButton> QuitYes;      // leave the drive
    platform::Ref<platform::UiButton> QuitNo;       // close the confirmation
    platform::Ref<platform::UiButton> QuitApp;      // quit the application
    platform::Ref<platform::UiButton> HelpButton;   // roadside help
    platform::Ref<platform::UiButton> DriverCamera; // next camera
    platform::Ref<platform::UiButton> DevCompleteMission;
    platform::Ref<platform::SceneObject> QuitConfirm;
    platform::Ref<platform::UiLabel> CameraName;    // the camera number
    platform::Ref<platform::UiButton> Headlights;
    platform::Ref<platform::UiButton> GPS;
    platform::Ref<platform::UiButton> Trailer;      // the trailer and job button
    platform::Ref<platform::UiLabel> Debug;         // the current cell read-out
    platform::Ref<JobDestinationUI> JobDest;        // the job destination picker
    platform::Ref<platform::UiLabel> RouteDistance;
    platform::Ref<platform::UiLabel> Funds;         // carries a scale tween
    platform::Ref<platform::UiSlider> Fuel;         // the fuel gauge the truck drives
    platform::Ref<platform::UiButton> FuelBtn;
    platform::Ref<BuyFuelUI> BuyFuel;
    platform::Ref<platform::Component> SimpleGPS;
    platform::Ref<HelpUI> Help;
    platform::Ref<RewardUI> Reward;
    platform::Ref<platform::UiButton> CruiseControl;

    // Clears the click handlers the scene left on the buttons the manager binds, and becomes the
    // instance.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline platform::Ref<GameMenuHelper> _instance;
};
