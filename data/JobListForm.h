#pragma once
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

// Lenient reading of the list forms of jobs and offers: an item that is missing or of another
// kind reads as the default instead of failing.
namespace joblist {

// Whole numbers may come as 32- or 64-bit integers; 64-bit ones keep their low 32 bits.
int64_t Whole(const platform::JsonValue& list, size_t index);
std::string Text(const platform::JsonValue& list, size_t index);

}  // namespace joblist
