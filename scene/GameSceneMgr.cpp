/*
 * Dresses the scene for the level picked in the menu and watches for its completion. On creation
 * the selected index chooses a sky and activates the matching level object; after that each frame
 * compares the player's job count with the one noted at the start.
 */
#include "scene/GameSceneMgr.h"

#include <algorithm>

#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "scene/LevelControl.h"

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

int GameSceneMgr::SkyFor(int32_t levelIndex) const {
    // Index 2 gives snow, 1 gives desert and 0, in neither list, the default sky.
    if (Contains(SnowLevelIndxs, levelIndex)) return kSnowSky;
    if (Contains(DesertLevelIndxs, levelIndex)) return kDesertSky;
    return kDefaultSky;
}

void GameSceneMgr::OnCreated() {
    int32_t index = LevelControl::GetSelectedLv();
    _sky = SkyFor(index);
    ApplySky(SkyBoxes[static_cast<size_t>(_sky)]);
    // An index outside the list still gets its sky but activates no level: with 30 levels, 29 is
    // the last that has an object.
    if (index >= 0 && index < static_cast<int32_t>(levels.size()))
        if (platform::SceneObject* level = levels[static_cast<size_t>(index)].Get()) level->SetActive(true);
    _jobsAtStart = LocalPlayer::Instance().Jobs;
}

void GameSceneMgr::ApplySky(const SkyLook& look) {
    if (platform::Camera* camera = SkyCamera.Get()) camera->SetClearColor(look.sky);
    if (platform::Renderer* renderer = platform::Renderer::Current()) {
        // Fog takes the colour the camera clears to, so distant ground fades into the sky without
        // a visible edge.
        renderer->Settings().fogColor = look.sky;
        renderer->Settings().ambient = look.ambient;
    }
    if (platform::Light* sun = Sun.Get()) {
        sun->SetColor(look.sun);
        sun->SetIntensity(look.sunIntensity);
    }
}

void GameSceneMgr::OnFrame() {
    // Starting with 5 jobs, the level completes when the count reaches 6; _completed keeps later
    // deliveries from reporting it again.
    if (_completed || LocalPlayer::Instance().Jobs <= _jobsAtStart) return;
    _completed = true;
    LevelControl::SetCompleteLv();
}
