/*
 * Turns a pedestrian target into a flat JSON array and back.
 */
#include "ZR/ZRNPCData.h"

#include "ZR/ZRJsonNumbers.h"

using platform::JsonValue;

JsonValue ZRNPCData::Data() const {
    JsonValue a = JsonValue::MakeList();
    a.Add(id);
    a.Add(posx);
    a.Add(posz);
    for (int32_t t : targets) a.Add(t);
    return a;
}

bool ZRNPCData::SetData(const JsonValue& array) {
    if (!array.IsList() || array.Size() < 3) return false;
    int32_t head[3];
    for (size_t i = 0; i < 3; ++i)
        if (!zrjson::ReadWhole32(array.At(i), head[i])) return false;
    // Values go into locals first, because a bad element may come last. [7, 120, -40, 8, 9] gives
    // id 7, posx 120, posz -40 and targets 8 and 9.
    std::vector<int32_t> next;
    for (size_t i = 3; i < array.Size(); ++i) {
        int32_t t = 0;
        if (!zrjson::ReadWhole32(array.At(i), t)) return false;
        next.push_back(t);
    }
    id = head[0];
    posx = head[1];
    posz = head[2];
    posy = 0;
    targets = std::move(next);
    return true;
}
