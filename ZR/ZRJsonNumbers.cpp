/*
 * Converts map numbers of any JSON kind to 32 bits and wraps the game's dictionary getters with
 * the dictionary as first argument.
 */
#include "ZR/ZRJsonNumbers.h"

#include "data/KVTools.h"

#include <cmath>
#include <limits>

using platform::JsonType;
using platform::JsonValue;

namespace zrjson {

namespace {

int32_t FromReal(double v) {
    // Comes first because NaN would pass both range tests below and reach the cast, which is
    // undefined for it. Infinities therefore give 0, not a limit.
    if (!std::isfinite(v)) return 0;
    // The limits are tested before the cast, since casting an out-of-range real is undefined too.
    // Within them -2.7 becomes -2.
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

bool ReadWhole32(const JsonValue& value, int32_t& out) {
    switch (value.Type()) {
        case JsonType::Int: out = value.AsInt(); return true;
        // Keeps the low 32 bits: 4294967297 becomes 1.
        case JsonType::Long: out = static_cast<int32_t>(static_cast<uint32_t>(value.AsLong())); return true;
        case JsonType::Float: out = FromReal(value.AsFloat()); return true;
        case JsonType::Double: out = FromReal(value.AsDouble()); return true;
        default: return false;
    }
}

int32_t ListWhole32(const JsonValue& list, size_t index, int32_t fallback) {
    int32_t v = fallback;
    if (!list.IsList() || index >= list.Size() || !ReadWhole32(list.At(index), v)) return fallback;
    return v;
}

int32_t DictInt(const JsonValue& dict, std::string_view key) { return KVTools::GetDictInt(key, dict); }

bool DictBool(const JsonValue& dict, std::string_view key) { return KVTools::GetDictBool(key, dict); }

std::string DictString(const JsonValue& dict, std::string_view key) {
    return KVTools::GetDictString(key, dict).value_or(std::string());
}

}  // namespace zrjson
