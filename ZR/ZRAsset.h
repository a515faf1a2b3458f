#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ZR/ZRAssetType.h"
#include "platform/core/Component.h"
#include "platform/json/Json.h"

namespace platform {
class Transform;
}

// Base of every object placed in a map cell. PrefabId keys the world's asset templates and
// pools; the kinds with map data of their own read it in DeSerializeCustom.
class ZRAsset : public platform::Component {
public:
    int32_t PrefabId = 0;
    ZRAssetType Type = ZRAssetType::Misc;
    bool FreeSnap = false;  // a placement option of the map editor

    int32_t Idx() const { return _idx; }
    void SetIdx(int32_t idx) { _idx = idx; }
    const std::string& Prefab() const { return _prefab; }
    void SetPrefab(std::string prefab) { _prefab = std::move(prefab); }
    platform::Transform& Transf();

    // The record's kind-specific data, handed over when the asset is placed; the base ignores it.
    virtual void DeSerializeCustom(const platform::JsonValue& custom);
    // The kind-specific data for writing a map; null means none.
    virtual platform::JsonValue SerializeCustom();

    // The asset is only being drawn (the minimap's pass over the map): it starts no gameplay,
    // no sound, no text and no traffic.
    bool IsRenderOnly();

protected:
    // Takes the named child out of play now (its bodies and triggers leave the world at once, so
    // nothing left from an earlier visit can strike what replaces it) and destroys it.
    void RemovePart(std::string_view name);

private:
    int32_t _idx = 0;
    std::string _prefab;
    platform::Transform* _transf = nullptr;
};
