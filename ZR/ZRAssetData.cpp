/*
 * Converts a placed asset between its fields and the compact array used in map data, and turns its
 * whole numbers into float vectors. Data and SetData share one element order, so a change to one
 * needs the same change in the other.
 */
#include "ZR/ZRAssetData.h"

#include "ZR/ZRJsonNumbers.h"

using platform::JsonValue;

ZRAssetData ZRAssetData::CopyOf(const ZRAssetData& o) {
    ZRAssetData c;
    c.idx = o.idx;
    c.prefabid = o.prefabid;
    c.pos0 = o.pos0;
    c.pos1 = o.pos1;
    c.pos2 = o.pos2;
    c.rot = o.rot;
    c.rot1 = o.rot1;
    c.rot2 = o.rot2;
    return c;
}

bool ZRAssetData::Equals(const ZRAssetData& o) const {
    return idx == o.idx && prefabid == o.prefabid && pos0 == o.pos0 && pos1 == o.pos1 && pos2 == o.pos2 &&
           rot == o.rot && rot1 == o.rot1 && rot2 == o.rot2;
}

JsonValue ZRAssetData::Data() const {
    JsonValue a = JsonValue::MakeList();
    for (int32_t v : {idx, prefabid, pos0, pos1, rot}) a.Add(v);
    // The three extras go in together or not at all, so custom data lands at index 5 or at index
    // 8.
    if (pos2 != 0 || rot1 != 0 || rot2 != 0)
        for (int32_t v : {pos2, rot1, rot2}) a.Add(v);
    if (custom) a.Add(*custom);
    return a;
}

bool ZRAssetData::SetData(const JsonValue& array) {
    if (!array.IsList() || array.Size() < 5) return false;
    const size_t n = array.Size();
    // Parsed into a buffer first, so a bad element leaves the fields untouched. In the short form
    // v[5] to v[7] stay 0, which clears old extras.
    int32_t v[8] = {};
    const size_t numbers = n >= 8 ? 8 : 5;
    for (size_t i = 0; i < numbers; ++i)
        if (!zrjson::ReadWhole32(array.At(i), v[i])) return false;
    idx = v[0];
    prefabid = v[1];
    pos0 = v[2];
    pos1 = v[3];
    rot = v[4];
    pos2 = v[5];
    rot1 = v[6];
    rot2 = v[7];
    if (n >= 9)
        custom = array.At(8);
    else if (n == 6 || n == 7)
        custom = array.At(5);
    else
        custom.reset();
    return true;
}

platform::Vec3 ZRAssetData::LocalPosition() const {
    return {static_cast<float>(pos0), static_cast<float>(pos2), static_cast<float>(pos1)};
}

platform::Vec3 ZRAssetData::LocalEulerAngles() const {
    return {static_cast<float>(rot1), static_cast<float>(rot), static_cast<float>(rot2)};
}
