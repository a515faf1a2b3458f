/*
 * Reads and writes the side as a one-element list; [2] loads as true and is saved as [1].
 */
#include "ZR/ZRCustomStop.h"

#include "ZR/ZRJsonNumbers.h"

void ZRCustomStop::DeSerializeCustom(const platform::JsonValue& custom) {
    // Null data leaves the field alone, while malformed data sets it to false.
    if (custom.IsNull()) return;
    int32_t side = 0;
    OppositeSide = custom.IsList() && custom.Size() > 0 && zrjson::ReadWhole32(custom.At(0), side) && side != 0;
}

platform::JsonValue ZRCustomStop::SerializeCustom() {
    platform::JsonValue list = platform::JsonValue::MakeList();
    list.Add(static_cast<int32_t>(OppositeSide ? 1 : 0));
    return list;
}
