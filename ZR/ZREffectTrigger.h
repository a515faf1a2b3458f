#pragma once
#include <cstdint>

#include "ZR/ZRAsset.h"

// A volume in the world that switches one of the scene's effects on (or off) when something
// tagged "ZRTrigger" (the player's truck) drives into it; leaving it does nothing. Map data:
// [activate (above 0: on), effect number].
class ZREffectTrigger : public ZRAsset {
public:
    static constexpr const char* kTriggerTag = "ZRTrigger";

    // Effect-trigger templates get this kind (their trigger volume comes with the template).
    static void UseForTriggerTemplates();

    bool ActivateEffect = true;
    int32_t EffectNumber = 0;

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
    void OnTriggerBegin(platform::Collider& other) override;
};
