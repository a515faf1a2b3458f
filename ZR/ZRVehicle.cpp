/*
 * Paints the vehicle from its map record. MaterialIndex keeps -1 when the paint is random, so the
 * record is written back as random and not as the paint drawn.
 */
#include "ZR/ZRVehicle.h"

#include "ZR/ZRJsonNumbers.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"

void ZRVehicle::SetMaterial(int32_t index) {
    const int32_t count = static_cast<int32_t>(Mats.size());
    platform::MeshRenderer* mesh = VehicleMesh.Get();
    if (index < -1 || index >= count || count == 0 || !mesh) return;
    if (index == -1) index = platform::Random::Shared().RangeInt(0, count);
    const int32_t slots = static_cast<int32_t>(mesh->Materials().size());
    // A slot past the mesh's materials falls back to the last: slot 5 on a mesh with 2 becomes 1.
    const int32_t slot = MaterialSlot < slots ? MaterialSlot : std::max(0, slots - 1);
    mesh->SetMaterial(Mats[static_cast<size_t>(index)], slot);
}

void ZRVehicle::DeSerializeCustom(const platform::JsonValue& custom) {
    // Without data both index and paint stay as they are.
    if (custom.IsNull()) return;
    int32_t index = -1;
    // A damaged record (no list, no number) reads as a random paint.
    if (custom.IsList() && custom.Size() > 0) zrjson::ReadWhole32(custom.At(0), index);
    MaterialIndex = index;
    SetMaterial(MaterialIndex);
}

platform::JsonValue ZRVehicle::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    list.Add(MaterialIndex);
    return list;
}
