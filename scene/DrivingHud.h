#pragma once

namespace platform {
class Scene;
class SceneObject;
}
class GameMenuHelper;
class KVNotification;

// The driving scene's HUD: funds, fuel gauge, route distance, the camera, cruise-control and
// headlight buttons, a development read-out, and the shared screen pieces (fade overlay, message
// box, toast bar). Its references are gathered on a GameMenuHelper.
struct DrivingHud {
    platform::SceneObject* root = nullptr;  // the HUD's UI root, for the driving controls
    GameMenuHelper* helper = nullptr;
    KVNotification* notification = nullptr;

    static DrivingHud Build(platform::Scene& scene);
};
