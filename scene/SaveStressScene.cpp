/*
 * Registers the scene under its name; its builder creates a single object carrying SaveStress,
 * which does the work.
 */
#include "scene/SaveStressScene.h"

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "scene/SaveStress.h"

void RegisterSaveStressScene(platform::SceneManager& scenes) {
    scenes.Register(kSaveStressSceneName,
                    [](platform::Scene& scene) { scene.CreateObject("SaveStress")->AddComponent<SaveStress>(); });
}
