#pragma once
#include "platform/math/Math.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

// The menu's 3D set: a lit workshop in low-poly pieces with the truck's turntable in the middle,
// and the camera's place for each page, looking at the truck from the side its page needs.
struct MenuGarageSet {
    struct Pose {
        platform::Vec3 position;
        platform::Vec3 target;
        platform::Quat Rotation() const;
    };

    // Layer of the set (the trucks have their own).
    static constexpr int kSetLayer = 12;

    static const Pose kWelcome;
    static const Pose kGarage;
    static const Pose kWheels;
    static const Pose kAccessories;
    static const Pose kProfile;

    platform::SceneObject* root = nullptr;
    // Where the truck on show stands, facing +Z.
    platform::SceneObject* vehicleSpot = nullptr;

    static MenuGarageSet Build(platform::Scene& scene);
};
