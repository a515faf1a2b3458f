#pragma once

namespace platform {
class PathAnimator;
class SceneObject;
}  // namespace platform

// The menu camera's flights between the pages' places in the garage set, one animator each on
// the camera, flown forward to a page and in reverse back from it.
struct MenuCameraPaths {
    static constexpr float kWelcomeToGarageSeconds = 1.8f;
    static constexpr float kWelcomeToProfileSeconds = 1.8f;
    static constexpr float kGarageToWheelsSeconds = 1.4f;
    static constexpr float kGarageToAccessoriesSeconds = 1.4f;

    platform::PathAnimator* welcomeToGarage = nullptr;
    platform::PathAnimator* welcomeToProfile = nullptr;
    platform::PathAnimator* welcomeToOptions = nullptr;
    platform::PathAnimator* garageToWheels = nullptr;
    platform::PathAnimator* garageToAccessories = nullptr;

    // Adds the animators to the camera and puts it at the welcome page's place.
    static MenuCameraPaths Build(platform::SceneObject& camera);
};
