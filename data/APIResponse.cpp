#include "data/APIResponse.h"

namespace {
std::optional<std::string> TextMember(const platform::JsonValue& dict, const char* key) {
    platform::JsonValue v = dict.Get(key);
    if (v.Type() != platform::JsonType::String) return std::nullopt;
    return v.AsString();
}
}  // namespace

APIResponse::APIResponse(platform::JsonValue dict, std::any context)
    : _dict(std::move(dict)),
      _status(TextMember(_dict, "status")),
      _action(TextMember(_dict, "action")),
      _error(TextMember(_dict, "error")),
      _error_description(TextMember(_dict, "errorLong")),
      _data(_dict.Get("data")),
      _token(TextMember(_dict, "token")),
      _context(std::move(context)) {}
