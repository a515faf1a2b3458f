#pragma once

namespace platform {
class Camera;
class Light;
class Scene;
}  // namespace platform
class GameSceneMgr;

// The levels of the driving scene: one object per level of the level-select page (inactive
// until picked), the three skies (default, desert, snow) and the manager that puts the picked
// level's in place.
namespace DrivingLevels {

constexpr int kLevelCount = 30;

GameSceneMgr* Build(platform::Scene& scene, platform::Camera* camera, platform::Light* sun);

}  // namespace DrivingLevels
