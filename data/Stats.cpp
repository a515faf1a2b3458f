/*
 * Keeps a statistics record in a JSON dictionary, with whole numbers multiplied by the factor from
 * SaveSettings and fuel stored as it is. Setters multiply, getters and StatDict divide, so values
 * hold only while the factor stays the same.
 */
#include "data/Stats.h"

#include <algorithm>
#include <limits>

#include "data/KVTools.h"
#include "data/SaveSettings.h"

using platform::JsonType;
using platform::JsonValue;

namespace {
int32_t ClampTo32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

Stats::Stats(JsonValue dict) : _dict(dict.IsDict() ? std::move(dict) : JsonValue::MakeDict()) {}

float Stats::Fuel() const { return KVTools::GetDictFloat("fuel", _dict); }

void Stats::SetFuel(float litres) { _dict.Set("fuel", litres); }

int32_t Stats::GetScaled(const char* key) const {
    return KVTools::GetDictInt(key, _dict) / SaveSettings::Current().StatsFactor;
}

// With factor 7, 1500 is stored as 10500 and reads back as 1500. 400000000 would need 2800000000,
// so it is stored as 2147483647 and reads back as 306783378.
void Stats::SetScaled(const char* key, int32_t value) {
    // In 64 bits, so a large value clamps instead of wrapping to a wrong sign.
    int64_t scaled = static_cast<int64_t>(value) * SaveSettings::Current().StatsFactor;
    _dict.Set(key, ClampTo32(scaled));
}

// Builds a new dictionary and leaves the record scaled. It divides by value type, not by key, so a
// whole number under any key is divided while the fuel's float passes through.
JsonValue Stats::StatDict() const {
    const int64_t f = SaveSettings::Current().StatsFactor;
    JsonValue out = JsonValue::MakeDict();
    for (auto& [key, value] : _dict.Items()) {
        if (value.Type() == JsonType::Int)
            out.Set(key, static_cast<int32_t>(value.AsInt() / f));
        else if (value.Type() == JsonType::Long)
            out.Set(key, ClampTo32(value.AsLong() / f));
        else
            out.Set(key, value);
    }
    return out;
}
