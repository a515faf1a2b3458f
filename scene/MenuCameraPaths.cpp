#include "scene/MenuCameraPaths.h"

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/paths/MotionPath.h"
#include "platform/paths/PathAnimator.h"
#include "scene/MenuGarageSet.h"

using platform::BezierPath;
using platform::Vec3;
using Pose = MenuGarageSet::Pose;

namespace {

// From one place to another, bowing out by `swing` (a handle at each end) so the camera swings
// round the truck rather than cutting past it.
platform::PathAnimator* Flight(platform::SceneObject& camera, const Pose& from, const Pose& to, Vec3 swing,
                               float seconds) {
    std::vector<BezierPath::Anchor> anchors{
        {from.position, Vec3(0), swing},
        {to.position, swing, Vec3(0)},
    };
    auto path = std::make_shared<BezierPath>(anchors, std::vector<platform::Quat>{from.Rotation(), to.Rotation()});
    auto* animator = camera.AddComponent<platform::PathAnimator>(path);
    animator->SetPathTime(seconds);
    return animator;
}

}  // namespace

MenuCameraPaths MenuCameraPaths::Build(platform::SceneObject& camera) {
    MenuCameraPaths paths;
    const Pose& welcome = MenuGarageSet::kWelcome;
    paths.welcomeToGarage =
        Flight(camera, welcome, MenuGarageSet::kGarage, Vec3(0, 0.6f, 3.0f), kWelcomeToGarageSeconds);
    paths.welcomeToProfile =
        Flight(camera, welcome, MenuGarageSet::kProfile, Vec3(-1.5f, 0.4f, 2.0f), kWelcomeToProfileSeconds);
    // The options page is seen from the welcome page's place: its path goes nowhere.
    paths.welcomeToOptions = Flight(camera, welcome, welcome, Vec3(0), 0);
    paths.garageToWheels =
        Flight(camera, MenuGarageSet::kGarage, MenuGarageSet::kWheels, Vec3(0.8f, -0.4f, -0.6f), kGarageToWheelsSeconds);
    paths.garageToAccessories = Flight(camera, MenuGarageSet::kGarage, MenuGarageSet::kAccessories,
                                       Vec3(2.0f, 1.2f, 1.0f), kGarageToAccessoriesSeconds);
    camera.GetTransform().SetPositionAndRotation(welcome.position, welcome.Rotation());
    return paths;
}
