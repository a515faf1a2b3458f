/*
 * Unpacks a server answer into separate fields once, at construction, so later reads need no
 * lookup.
 */
#include "data/APIResponse.h"

using platform::JsonType;
using platform::JsonValue;

namespace {
std::optional<std::string> TextMember(const JsonValue& dict, const char* key) {
    JsonValue v = dict.Get(key);
    // Other types are not converted: a numeric status of 5 leaves the field empty.
    if (v.Type() != JsonType::String) return std::nullopt;
    return v.AsString();
}
}  // namespace

// An answer that is not a dictionary is replaced by an empty one, so its text fields stay empty.
APIResponse::APIResponse(JsonValue dict, std::any context, Callback callback, std::shared_ptr<const APIRequest> request)
    : _dict(dict.IsDict() ? dict : JsonValue::MakeDict()),
      _context(std::move(context)),
      _request(std::move(request)),
      _callback(std::move(callback)) {
    _status = TextMember(_dict, "status");
    _action = TextMember(_dict, "action");
    _error = TextMember(_dict, "error");
    _error_description = TextMember(_dict, "errorLong");
    // Kept whatever its type, unlike the texts.
    _data = _dict.Get("data");
    _token = TextMember(_dict, "token");
}
