#include "scene/WorldScene.h"

#include "platform/core/SceneManager.h"

void RegisterWorldScene(platform::SceneManager& scenes) {
    scenes.Register(kWorldSceneName, [](platform::Scene&) {});
}
