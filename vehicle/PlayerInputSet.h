#pragma once
#include <array>

#include "data/InputMode.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class PlayerInput;
class GamepadPlayerInput;

// The driving scene's input variants in one place: the four on-screen ones, indexed by
// InputMode, built hidden under the HUD, and the gamepad one ("__gamepad__"), built only when a
// gamepad with a name is connected at the start of the drive.
//
//   PlayerInputSet inputs = PlayerInputSet::Build(*hudRoot->Object());
//   PlayerInput* bound = inputs.Activate(LocalPlayer::Instance().InputMode);
//   truck->Initialize(vehicle, bound, camera, gearbox);
class PlayerInputSet {
public:
    static constexpr int kOnScreenCount = 4;
    static constexpr const char* kGamepadObjectName = "__gamepad__";

    // Builds every variant; hud is the UI object the on-screen controls go under (a UI root or
    // a panel below one); the gamepad object becomes a root of hud's scene.
    static PlayerInputSet Build(platform::SceneObject& hud);
    // The first listed gamepad has a name (an unnamed one counts as none).
    static bool NamedGamepadConnected();

    PlayerInput* ForMode(InputMode mode) const;
    GamepadPlayerInput* Gamepad() const { return _gamepad.Get(); }
    bool IsGamepad() const { return _gamepad.Get() != nullptr; }

    // Shows the on-screen variant of mode and hides the others, or, with a gamepad, hides them
    // all. Returns the variant the truck should be bound to: the gamepad's when there is one
    // (the hidden on-screen variants read nothing), else the one shown. An unknown mode shows
    // none and returns nullptr.
    PlayerInput* Activate(InputMode mode);

private:
    std::array<platform::Ref<PlayerInput>, kOnScreenCount> _onScreen;
    platform::Ref<GamepadPlayerInput> _gamepad;
};
