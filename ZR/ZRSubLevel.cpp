/*
 * Reads a sub-map's placement from JSON, translates cell keys between its grid and the main map's,
 * and writes the placement back. Both directions use one shift by attach minus anchor with
 * opposite signs, so a key taken there and back is unchanged.
 */
#include "ZR/ZRSubLevel.h"

#include <cmath>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRJsonNumbers.h"
#include "platform/log/Log.h"

using platform::JsonValue;

namespace {

// An absent key gives 0, 0 silently; a malformed value gives the same but logs it. Elements past
// the second are ignored.
glm::dvec2 ReadPair(const JsonValue& object, const char* key) {
    JsonValue v = object.Get(key);
    int32_t x = 0, y = 0;
    if (!object.Has(key)) return {0, 0};
    if (!v.IsList() || v.Size() < 2 || !zrjson::ReadWhole32(v.At(0), x) || !zrjson::ReadWhole32(v.At(1), y)) {
        platform::Log::Warning(std::string("Sub-level: \"") + key + "\" is not a pair of numbers, read as 0, 0");
        return {0, 0};
    }
    return {static_cast<double>(x), static_cast<double>(y)};
}

JsonValue WritePair(const glm::dvec2& p) {
    JsonValue a = JsonValue::MakeList();
    a.Add(static_cast<int64_t>(std::llround(p.x)));
    a.Add(static_cast<int64_t>(std::llround(p.y)));
    return a;
}

}  // namespace

ZRSubLevel::ZRSubLevel(const JsonValue& object) {
    JsonValue name = object.Get("name");
    if (name.Type() == platform::JsonType::String) Name = name.AsString();
    AttachLocation = ReadPair(object, "attach");
    AnchorLocation = ReadPair(object, "anchor");
    LoadCells = zrjson::DictBool(object, "loadcells");
    LoadAssets = zrjson::DictBool(object, "loadassets");
}

std::optional<std::string> ZRSubLevel::Shift(const std::string& key, int sign) const {
    int32_t x = 0, y = 0;
    if (!ZRParseCellKey(key, x, y)) return std::nullopt;
    // Attach (10, 5) and anchor (2, 1) give the offset (8, 4): key 3_3 becomes 11_7, and sign -1
    // takes it back.
    const int64_t dx = std::llround(AttachLocation.x) - std::llround(AnchorLocation.x);
    const int64_t dy = std::llround(AttachLocation.y) - std::llround(AnchorLocation.y);
    // Summed in 64 bits, so a cell outside the 32-bit range is caught before the cast instead of
    // wrapping to a wrong key.
    const int64_t nx = x + sign * dx, ny = y + sign * dy;
    if (nx < INT32_MIN || nx > INT32_MAX || ny < INT32_MIN || ny > INT32_MAX) return std::nullopt;
    return ZRCellKey(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
}

std::optional<std::string> ZRSubLevel::GetKey(const std::string& key) const { return Shift(key, +1); }
std::optional<std::string> ZRSubLevel::GetReverseKey(const std::string& key) const { return Shift(key, -1); }

std::optional<std::string> ZRSubLevel::ResourceName() const {
    if (!Name) return std::nullopt;
    // Only the last extension goes: "a.b.json" gives "a.b", and a name without a dot is used
    // whole.
    size_t dot = Name->rfind('.');
    return dot == std::string::npos ? *Name : Name->substr(0, dot);
}

JsonValue ZRSubLevel::Data() const {
    JsonValue o = JsonValue::MakeDict();
    if (Name) o.Set("name", *Name);
    o.Set("attach", WritePair(AttachLocation));
    o.Set("anchor", WritePair(AnchorLocation));
    o.Set("loadcells", LoadCells);
    o.Set("loadassets", LoadAssets);
    return o;
}
