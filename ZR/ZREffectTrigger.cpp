/*
 * Loads an effect number and an on/off state from map data and passes them to the scene's effect
 * manager when a tagged object enters. The manager is looked up at each entry, so without one the
 * trigger does nothing.
 */
#include "ZR/ZREffectTrigger.h"

#include "ZR/ZREffectManager.h"
#include "ZR/ZRJsonNumbers.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

void ZREffectTrigger::UseForTriggerTemplates() {
    ZRAssetPrefabs::SetFactory(ZRAssetRole::EffectTrigger, [](platform::SceneObject& root, const ZRAssetTemplate&) -> ZRAsset* {
        return root.AddComponent<ZREffectTrigger>();
    });
}

void ZREffectTrigger::DeSerializeCustom(const platform::JsonValue& custom) {
    int32_t activate = 1, number = 0;
    bool sound = custom.IsList() && zrjson::ReadWhole32(custom.At(0), activate) && zrjson::ReadWhole32(custom.At(1), number);
    if (!sound) platform::Log::Warning("ZREffectTrigger: the map data is not [activate, number]; defaults used");
    // Both elements must be numbers. If only the first can be read, it is dropped too and the
    // trigger becomes "switch effect 0 on"; [0, 3] means "switch effect 3 off".
    ActivateEffect = sound ? activate > 0 : true;
    EffectNumber = sound ? number : 0;
}

platform::JsonValue ZREffectTrigger::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    // The state is saved as 0 or 1, so a loaded 5 comes back as 1.
    list.Add(static_cast<int32_t>(ActivateEffect ? 1 : 0));
    list.Add(EffectNumber);
    return list;
}

void ZREffectTrigger::OnTriggerBegin(platform::Collider& other) {
    ZREffectManager* manager = ZREffectManager::Instance();
    if (!manager || !other.Object() || !other.Object()->CompareTag(kTriggerTag)) return;
    manager->ActivateEffect(EffectNumber, ActivateEffect);
}
