#pragma once
#include <memory>
#include <vector>

namespace platform {
class Material;
class SceneObject;
class Skeleton;
}  // namespace platform

// The low-poly pedestrian: a skeleton of sixteen bones, a mesh of boxes that bends with it (skin
// in material slot 0, clothes in slot 1), a ragdoll of eleven bodies, the character controller
// and the trigger by which vehicles hit it. Builds differ in height and girth.
class NPCHumanoid {
public:
    static constexpr int kBuildCount = 3;

    static std::shared_ptr<const platform::Skeleton> SkeletonFor(int build);
    // The choices for slot 0 and slot 1.
    static const std::vector<std::shared_ptr<platform::Material>>& Skins();
    static const std::vector<std::shared_ptr<platform::Material>>& Clothes();

    // Fills a pedestrian object: the "Skeleton" (tagged "Skeleton") with its bones and ragdoll,
    // the "Body" mesh, the animator, the ragdoll blending, the controller and the "HitTrigger".
    // Returns the body mesh object.
    static platform::SceneObject& Build(platform::SceneObject& root, int build);
};
