/*
 * Builds the on-screen driving controls, plus a gamepad variant if a named pad is connected, and
 * chooses which one is in use. Build leaves the on-screen controls hidden until Activate shows
 * one. The order of _onScreen must match the InputMode values, because ForMode and Activate use
 * the mode as an index.
 */
#include "vehicle/PlayerInputSet.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "vehicle/AxisPlayerInput.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/GamepadPlayerInput.h"
#include "vehicle/TiltPlayerInput.h"
#include "vehicle/WheelPlayerInput.h"
#include "vehicle/hud/DrivingControlsPrefabs.h"
#include "vehicle/hud/HudArt.h"

using namespace platform;

PlayerInputSet PlayerInputSet::Build(SceneObject& hud) {
    Runtime::Batch batch(Runtime::Current());
    auto atlas = HudArt::Build();
    PlayerInputSet set;
    set._onScreen = {DrivingControlsPrefabs::BuildAxis(hud, atlas), DrivingControlsPrefabs::BuildButtons(hud, atlas),
                     DrivingControlsPrefabs::BuildTilt(hud, atlas), DrivingControlsPrefabs::BuildWheel(hud, atlas)};
    for (auto& input : set._onScreen) input->Object()->SetActive(false);
    // The gamepad variant is built into the HUD's scene and not under the HUD object, so it also
    // needs an owner scene.
    if (NamedGamepadConnected() && hud.OwnerScene())
        set._gamepad = DrivingControlsPrefabs::BuildGamepad(*hud.OwnerScene());
    return set;
}

// Only the first pad counts: if it has no name the result is false, even when a later one has.
bool PlayerInputSet::NamedGamepadConnected() {
    Input* input = Input::Current();
    if (!input || input->Gamepads().empty()) return false;
    return !input->Gamepads().front().name.empty();
}

// A mode outside the on-screen range gives nullptr, as does a control that no longer exists.
PlayerInput* PlayerInputSet::ForMode(InputMode mode) const {
    const int index = static_cast<int>(mode);
    return index >= 0 && index < kOnScreenCount ? _onScreen[static_cast<size_t>(index)].Get() : nullptr;
}

// Visits every control, not just the chosen one, so that the previous one gets hidden. With a
// gamepad all of them are hidden and Gamepad() is returned, whatever the mode.
PlayerInput* PlayerInputSet::Activate(InputMode mode) {
    const bool gamepad = IsGamepad();
    PlayerInput* shown = nullptr;
    for (int i = 0; i < kOnScreenCount; ++i) {
        PlayerInput* input = _onScreen[static_cast<size_t>(i)].Get();
        if (!input) continue;
        const bool show = !gamepad && i == static_cast<int>(mode);
        input->Show(show);
        if (show) shown = input;
    }
    return gamepad ? Gamepad() : shown;
}
