#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "scene/SkyLook.h"

namespace platform {
class Camera;
class Light;
class SceneObject;
}  // namespace platform

// The driving scene's level: the sky of the level picked in the menu (default, desert or snow)
// and its level object. A delivery made during the drive completes the level.
class GameSceneMgr : public platform::Component {
public:
    enum SkyIndex { kDefaultSky = 0, kDesertSky = 1, kSnowSky = 2 };

    std::vector<platform::Ref<platform::SceneObject>> levels;
    std::array<SkyLook, 3> SkyBoxes{};
    std::vector<int32_t> DesertLevelIndxs{1, 4, 9, 10, 13, 16, 19, 22, 25, 28, 31};
    std::vector<int32_t> SnowLevelIndxs{2, 6, 7, 11, 14, 17, 20, 23, 26, 29, 32};
    // Where the sky shows: the scene's camera and sun.
    platform::Ref<platform::Camera> SkyCamera;
    platform::Ref<platform::Light> Sun;

    // The sky of a level index (the snow list wins over the desert list).
    int SkyFor(int32_t levelIndex) const;
    int ActiveSky() const { return _sky; }

    void OnCreated() override;
    void OnFrame() override;

private:
    void ApplySky(const SkyLook& look);

    int _sky = kDefaultSky;
    int32_t _jobsAtStart = 0;
    bool _completed = false;
};
