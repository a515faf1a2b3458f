#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/APIRequest.h"
#include "platform/json/Json.h"

// One answer of the game server, read from its parsed dictionary. Members that are missing, or
// not texts where texts are expected, leave their field empty. It carries back the caller's
// context, the request it answers (for a resend) and the completion callback.
class APIResponse {
public:
    using Callback = std::function<void(const APIResponse&)>;

    explicit APIResponse(platform::JsonValue dict, std::any context = {}, Callback callback = {},
                         std::shared_ptr<const APIRequest> request = {});

    const platform::JsonValue& Dict() const { return _dict; }
    const std::optional<std::string>& Status() const { return _status; }
    const std::optional<std::string>& Action() const { return _action; }
    const std::optional<std::string>& Error() const { return _error; }
    const std::optional<std::string>& ErrorDescription() const { return _error_description; }
    const platform::JsonValue& Data() const { return _data; }
    const std::optional<std::string>& Token() const { return _token; }
    const std::any& Context() const { return _context; }
    const APIRequest* Request() const { return _request.get(); }
    const Callback& GetCallback() const { return _callback; }

    // Success only for the status "ok"; the status is left as it came.
    bool IsResponseSuccess() const { return _status == "ok"; }
    // The error code, or the empty text.
    std::string ErrorCode() const { return _error.value_or(""); }

private:
    platform::JsonValue _dict;
    std::optional<std::string> _status;
    std::optional<std::string> _action;
    std::optional<std::string> _error;
    std::optional<std::string> _error_description;
    platform::JsonValue _data;
    std::optional<std::string> _token;
    std::any _context;
    std::shared_ptr<const APIRequest> _request;
    Callback _callback;
};
