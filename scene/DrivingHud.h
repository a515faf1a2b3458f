#pragma once

namespace platform {
class Scene;
class SceneObject;
}
namespace platform {
class UiLabel;
}
class GameMenuHelper;
class KVNotification;

// The driving scene's HUD: funds, fuel gauge, route distance, the pause button, the camera,
// cruise-control and headlight buttons, a development read-out, the frame-rate read-out, the pause
// panel and the shared screen pieces (fade overlay, message box, toast bar). Its references are gathered on a GameMenuHelper.
struct DrivingHud {
    platform::SceneObject* root = nullptr;  // the HUD's UI root, for the driving controls
    GameMenuHelper* helper = nullptr;
    KVNotification* notification = nullptr;
    platform::UiLabel* frameRate = nullptr;  // the frame-rate read-out (hidden)

    static DrivingHud Build(platform::Scene& scene);
};
