#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/APIRequest.h"
#include "data/APIResponse.h"
#include "platform/core/Component.h"
#include "platform/json/Json.h"

// The game-server request layer. Requests are stamped ("dux" when a session id is held, "rc"
// the request counter) and the time noted; nothing is sent, so no answer ever comes and the
// callbacks are never called. Answers are handled by the builders' response handlers, which
// tests call with made-up answers.
class APIManager : public platform::Component {
public:
    // The completion callback every request names.
    using ResponseCallback = APIResponse::Callback;

    // Mixed in at both ends of every save digest.
    std::string Offset;
    // The server's base address; BVKGlobals::API_URL replaces it when set.
    std::string Server;

    void OnCreated() override;

    // The two differ only in how a transfer would carry the request (query or form post).
    void SendRequest(std::string_view url, platform::JsonValue request, ResponseCallback callback = {},
                     std::any context = {});
    void PostRequest(std::string_view url, platform::JsonValue post, ResponseCallback callback = {},
                     std::any context = {});
    static void ResetDux() { _duxsession = 0; }
    // Seconds since the last request; 0 before the first.
    float WaitTime() const;

    static int32_t RequestCount() { return _reqcnt; }
    // The last request handed in, as stamped (what a transfer would carry); null before the first.
    const APIRequest* LastRequest() const { return _last.get(); }

private:
    void Stamp(std::string_view url, platform::JsonValue request, bool post);

    static inline int64_t _duxsession = 0;
    static inline int32_t _reqcnt = 0;
    float _time = 0;
    std::shared_ptr<const APIRequest> _last;
};
