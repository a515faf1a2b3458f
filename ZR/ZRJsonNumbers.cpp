#include "ZR/ZRJsonNumbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

using platform::JsonType;
using platform::JsonValue;

namespace zrjson {

namespace {

int32_t FromReal(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

bool ReadWhole32(const JsonValue& value, int32_t& out) {
    switch (value.Type()) {
        case JsonType::Int: out = value.AsInt(); return true;
        case JsonType::Long: out = static_cast<int32_t>(static_cast<uint32_t>(value.AsLong())); return true;
        case JsonType::Float: out = FromReal(value.AsFloat()); return true;
        case JsonType::Double: out = FromReal(value.AsDouble()); return true;
        default: return false;
    }
}

int32_t DictInt(const JsonValue& dict, std::string_view key) {
    JsonValue v = dict.Get(key);
    switch (v.Type()) {
        case JsonType::Int: return v.AsInt();
        case JsonType::Long: return static_cast<int32_t>(static_cast<uint32_t>(v.AsLong()));
        case JsonType::String: {
            const std::string& s = v.AsString();
            int32_t out = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            return ec == std::errc() && end == s.data() + s.size() ? out : 0;
        }
        default: return 0;
    }
}

bool DictBool(const JsonValue& dict, std::string_view key) {
    JsonValue v = dict.Get(key);
    switch (v.Type()) {
        case JsonType::Bool: return v.AsBool();
        case JsonType::Int: return v.AsInt() != 0;
        case JsonType::Long: return v.AsLong() != 0;
        case JsonType::String: {
            const std::string& s = v.AsString();
            if (s.size() != 4) return false;
            std::string lower;
            for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower == "true";
        }
        default: return false;
    }
}

std::string DictString(const JsonValue& dict, std::string_view key) {
    JsonValue v = dict.Get(key);
    return v.Type() == JsonType::String ? v.AsString() : std::string();
}

}  // namespace zrjson
