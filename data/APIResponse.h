#pragma once
#include <any>
#include <optional>
#include <string>

#include "platform/json/Json.h"

// One answer of the game server, read from its parsed dictionary. Members that are missing, or
// not of their kind, leave their field empty. The request layer sends nothing in this game, so
// no answer ever comes; the handlers that read these stand ready for one.
class APIResponse {
public:
    APIResponse() = default;
    explicit APIResponse(platform::JsonValue dict, std::any context = {});

    const platform::JsonValue& Dict() const { return _dict; }
    const std::optional<std::string>& Status() const { return _status; }
    const std::optional<std::string>& Action() const { return _action; }
    const std::optional<std::string>& Error() const { return _error; }
    const std::optional<std::string>& ErrorDescription() const { return _error_description; }
    const platform::JsonValue& Data() const { return _data; }
    // A new login token.
    const std::optional<std::string>& Token() const { return _token; }
    const std::any& Context() const { return _context; }

    // The server said "ok". Anything else, a missing status too, is a failure: a failure must
    // never read as success.
    bool IsResponseSuccess() const { return _status && *_status == "ok"; }

private:
    platform::JsonValue _dict;
    std::optional<std::string> _status;
    std::optional<std::string> _action;
    std::optional<std::string> _error;
    std::optional<std::string> _error_description;
    platform::JsonValue _data;
    std::optional<std::string> _token;
    std::any _context;
};
