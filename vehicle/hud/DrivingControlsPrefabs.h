#pragma once
#include <memory>

namespace platform {
class Scene;
class SceneObject;
class UiAtlas;
}  // namespace platform
class AxisPlayerInput;
class ButtonPlayerInput;
class TiltPlayerInput;
class WheelPlayerInput;
class GamepadPlayerInput;

// Builders of the driving controls: each on-screen variant as one object under a UI parent,
// carrying the shared pieces (gearbox panels, turn arrows, horn) and its own controls, laid out
// against the screen's corners. The layout numbers live here, in one place.
namespace DrivingControlsPrefabs {

constexpr int kHudDepth = 10;

AxisPlayerInput* BuildAxis(platform::SceneObject& parent, const std::shared_ptr<platform::UiAtlas>& atlas);
ButtonPlayerInput* BuildButtons(platform::SceneObject& parent, const std::shared_ptr<platform::UiAtlas>& atlas);
TiltPlayerInput* BuildTilt(platform::SceneObject& parent, const std::shared_ptr<platform::UiAtlas>& atlas);
WheelPlayerInput* BuildWheel(platform::SceneObject& parent, const std::shared_ptr<platform::UiAtlas>& atlas);
// The gamepad variant on its own root object "__gamepad__" (no HUD).
GamepadPlayerInput* BuildGamepad(platform::Scene& scene);

}  // namespace DrivingControlsPrefabs
