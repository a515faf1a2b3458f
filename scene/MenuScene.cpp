#include "scene/MenuScene.h"

#include "platform/core/SceneManager.h"

void RegisterMenuScene(platform::SceneManager& scenes) {
    scenes.Register(kMenuSceneName, [](platform::Scene&) {});
}
