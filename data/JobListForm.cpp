/*
 * Reads one item of a parsed JSON list, checking list, range and kind first, so callers need no
 * checks of their own.
 */
#include "data/JobListForm.h"

namespace joblist {

int64_t Whole(const platform::JsonValue& list, size_t index) {
    if (!list.IsList() || index >= list.Size()) return 0;
    platform::JsonValue v = list.At(index);
    switch (v.Type()) {
        case platform::JsonType::Int: return v.AsInt();
        // All 64 bits are returned; narrowing is up to the caller.
        case platform::JsonType::Long: return v.AsLong();
        default: return 0;
    }
}

std::string Text(const platform::JsonValue& list, size_t index) {
    if (!list.IsList() || index >= list.Size()) return {};
    platform::JsonValue v = list.At(index);
    return v.Type() == platform::JsonType::String ? v.AsString() : std::string();
}

}  // namespace joblist
