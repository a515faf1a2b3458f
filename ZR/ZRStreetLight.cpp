/*
 * Copies the game manager's Night flag onto the lights among the asset's children; without that
 * manager they keep their state.
 */
#include "ZR/ZRStreetLight.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "scene/BVKGameManager.h"

void ZRStreetLight::OnStarted() {
    auto* manager = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    if (!manager) return;
    for (platform::Light* light : Object()->GetComponentsInChildren<platform::Light>(true)) light->SetEnabled(manager->Night);
}
