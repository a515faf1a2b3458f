#pragma once

namespace platform {
class Camera;
class Scene;
}  // namespace platform

// The driving scene's world texts and switchable effects: the text manager with its camera and
// label (no UI root draws the label; the manager draws it into its camera's picture), and the
// effect manager with its effects: 0 is rain around the camera, heavier and shorter-lived the
// faster the camera moves. Also gives the world-text and effect-trigger templates their kinds.
struct WorldTextsAndEffects {
    enum Effect { kRain = 0 };

    static void UseForTemplates();
    static void Build(platform::Scene& scene, platform::Camera& mainCamera);
};
