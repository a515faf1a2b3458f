#pragma once
#include <vector>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Drivetrain;
class SceneObject;
class UiLabel;
}  // namespace platform

// Base of the truck's input variants. It owns what every variant shares on the driving HUD: the
// three gearbox panels (automatic, semi-automatic, manual with its sliding window of gear
// buttons), the turn-signal arrows, the horn button and the clutch warning that blinks the gear
// label. HUD presses become the truck's callbacks: gear requests, turn signals and the horn. The
// variants add throttle, brake and steering through GetInput.
class PlayerInput : public platform::Component {
public:
    // HUD references, set by the HUD builder; every one may be absent.
    platform::Ref<platform::SceneObject> DirLeft, DirRight;
    platform::Ref<platform::SceneObject> Horn;
    // Panels by GearboxType index: 0 automatic, 1 semi-automatic, 2 manual.
    std::vector<platform::Ref<platform::SceneObject>> Gearboxes;
    // The manual panel's buttons: the forward-gear buttons, then the reverse button last. Each
    // carries a Tag (IntValue: gear offset from first forward gear, negative on reverse), a
    // UiButton and a label among its children.
    std::vector<platform::Ref<platform::SceneObject>> Gears;
    platform::Ref<platform::SceneObject> SemiautoDrive, SemiautoReverse;

    // Every output starts at 0; a variant adds its own values.
    virtual void GetInput(float& throttle, float& brake, float& steering, float& handbrake) = 0;
    virtual void BindCallbacks(KVTools::Callback dirLeft, KVTools::Callback dirRight, KVTools::CallbackArg horn);
    virtual void Show(bool show);
    void ShowDirections(bool show);
    void ShowHorn(bool show);

    // Shows the panel of box (a GearboxType value; eNone shows none) for the bound drivetrain.
    void SetGearbox(int box, platform::Drivetrain* drivetrain);
    // The gear the HUD shows; neutral is never shown.
    virtual void SetGear(int gear);
    int Gear() const { return _gear; }
    int Gearbox() const { return _gearbox; }
    // The HUD arrows follow the turn-signal lamps.
    virtual void SetDirLights(bool left, bool right, bool on);

    const KVTools::CallbackArg& GearboxAction() const { return _GearboxAction; }
    void SetGearboxAction(KVTools::CallbackArg action) { _GearboxAction = std::move(action); }

    // HUD button handlers.
    void OnDirLeft();
    void OnDirRight();
    void OnDrive();
    void OnReverse();
    // A manual gear button: the toolkit's current button tells which.
    void OnGear();
    void OnHornPress(platform::SceneObject& object, bool pressed);

    // Clutch-warning timer: -1 idle, a time while waiting, 0 while blinking.
    float ClutchWarningTime() const { return _clutchWarningTime; }
    int GearWindowStart() const { return _uigearstart; }

    static constexpr int kManualBox = 2;
    static constexpr int kSemiAutoBox = 1;

    void OnStarted() override;
    void OnFrame() override;

protected:
    // A request as the HUD's buttons send it: direct (a gear index) or drive (1) / reverse (-1).
    void RequestGear(bool direct, int gear);
    // The manual button i of the window, or nullptr when there is none (forward entries only).
    platform::SceneObject* GearEntry(int index) const;
    platform::SceneObject* ReverseEntry() const;
    bool PanelActive(int box) const;
    // Keeps held true while a finger is down on the control (its press and release listener).
    static void ListenHeld(platform::SceneObject* control, bool& held);

    KVTools::Callback _DirLeftAction;
    KVTools::Callback _DirRightAction;
    KVTools::CallbackArg _HornAction;
    KVTools::CallbackArg _GearboxAction;
    int _uigearstart = 0;
    int _maxgears = 0;
    platform::Drivetrain* _drivetrain = nullptr;
    int _gear = -1;
    float _clutchWarningTime = -1;
    int _gearbox = 0;

private:
    void UpdateGears(int gear);
    void SetManualGear(int gear);
    void SetSemiAutoGear(int gear);
    void UpdateClutchWarning();
    platform::Routine BlinkGear(int gear, platform::Ref<platform::UiLabel> label);
};
