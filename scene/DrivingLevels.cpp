/*
 * Creates the "Levels" object with its GameSceneMgr and fills in what the manager needs to dress
 * the scene: camera, sun, skies and one empty, inactive object per level. Which sky and level are
 * used is decided later, in GameSceneMgr::OnCreated.
 */
#include "scene/DrivingLevels.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scene/GameSceneMgr.h"

using platform::Color;

namespace DrivingLevels {

GameSceneMgr* Build(platform::Scene& scene, platform::Camera* camera, platform::Light* sun) {
    platform::SceneObject* root = scene.CreateObject("Levels");
    auto* manager = root->AddComponent<GameSceneMgr>();
    manager->SkyCamera = camera;
    manager->Sun = sun;
    // The order must match GameSceneMgr::SkyIndex, which indexes this array: default, desert,
    // snow. Each entry holds sky, ambient and sun colour, then sun intensity.
    manager->SkyBoxes = {{
        {Color(0.62f, 0.74f, 0.86f), Color(0.45f, 0.47f, 0.52f), Color(1.0f, 1.0f, 1.0f), 1.05f},
        {Color(0.86f, 0.76f, 0.58f), Color(0.55f, 0.48f, 0.40f), Color(1.0f, 0.90f, 0.74f), 1.2f},
        {Color(0.80f, 0.84f, 0.90f), Color(0.62f, 0.65f, 0.72f), Color(0.94f, 0.97f, 1.0f), 0.85f},
    }};
    for (int i = 0; i < kLevelCount; ++i) {
        // Names count from 1 but the list from 0: levels[0] is "Level_1" and levels[29] is
        // "Level_30".
        platform::SceneObject* level = root->CreateChild("Level_" + std::to_string(i + 1));
        level->SetActive(false);
        manager->levels.emplace_back(level);
    }
    return manager;
}

}  // namespace DrivingLevels
