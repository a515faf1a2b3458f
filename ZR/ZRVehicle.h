#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ZR/ZRAsset.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

// A parked decor vehicle in one of its template's paints: the map's index, or a random one.
// Map data: [paint index], -1 for random.
class ZRVehicle : public ZRAsset {
public:
    int32_t MaterialIndex = -1;
    std::vector<std::shared_ptr<platform::Material>> Mats;
    int32_t MaterialSlot = 0;
    platform::Ref<platform::MeshRenderer> VehicleMesh;

    // -1: a random paint; an index outside the paints changes nothing.
    void SetMaterial(int32_t index);

    void DeSerializeCustom(const platform::JsonValue& custom) override;
    platform::JsonValue SerializeCustom() override;
};
