/*
 * Registers the latest created manager as the scene's instance and switches its effects by index.
 */
#include "ZR/ZREffectManager.h"

#include "platform/core/SceneObject.h"

void ZREffectManager::OnCreated() { _instance = this; }

void ZREffectManager::OnDestroyed() {
    // A manager that has already been replaced must not clear its successor.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}

void ZREffectManager::ActivateEffect(int32_t number, bool active) {
    if (number < 0 || static_cast<size_t>(number) >= Effects.size()) return;
    if (platform::SceneObject* effect = Effects[static_cast<size_t>(number)].Get()) effect->SetActive(active);
}
