#pragma once

namespace platform {
class Light;
class Scene;
class SceneObject;
}  // namespace platform
class ZRMinimap;

// The driving scene's minimap: a clipped square panel on the HUD's left, under the fuel gauge,
// with the parent its tiles turn with, the truck's arrow in its middle, the tile template, and
// the top-down camera that draws the cells. Hidden until the minimap's textures are built and
// the truck is there.
struct MinimapHud {
    static constexpr float kPanelSize = 200;   // UI units
    static constexpr float kMapScale = 0.7f;   // UI units per texture pixel

    static ZRMinimap* Build(platform::Scene& scene, platform::SceneObject& hudRoot, platform::Light* sun);
};
