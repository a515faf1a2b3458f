#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

// Number reading for map arrays: a map element may be any JSON number; a text, list or other
// value where a number belongs makes the element malformed.
namespace zrjson {

// Whole numbers are narrowed to their low 32 bits, as the reader's 64-bit values are; reals are
// cut toward zero and clamped to the 32-bit range. False (out unchanged) for anything else.
bool ReadWhole32(const platform::JsonValue& value, int32_t& out);
// Element `index` of a list read as above; the fallback when there is no such number.
int32_t ListWhole32(const platform::JsonValue& list, size_t index, int32_t fallback);

// The game's lenient dictionary getters (a missing key or an unexpected kind reads as 0 / false
// / empty), with the map's argument order.
int32_t DictInt(const platform::JsonValue& dict, std::string_view key);
bool DictBool(const platform::JsonValue& dict, std::string_view key);
// Empty when missing or not a text.
std::string DictString(const platform::JsonValue& dict, std::string_view key);

}  // namespace zrjson
