/*
 * Both request calls end in Stamp, which numbers the request, notes the time WaitTime counts from
 * and keeps the result as the last request.
 */
#include "data/APIManager.h"

#include "platform/core/FrameTime.h"
#include "scene/BVKGlobals.h"

void APIManager::OnCreated() {
    if (!BVKGlobals::API_URL.empty()) Server = BVKGlobals::API_URL;
}

void APIManager::SendRequest(std::string_view url, platform::JsonValue request, ResponseCallback, std::any) {
    Stamp(url, std::move(request), false);
}

void APIManager::PostRequest(std::string_view url, platform::JsonValue post, ResponseCallback, std::any) {
    Stamp(url, std::move(post), true);
}

void APIManager::Stamp(std::string_view url, platform::JsonValue request, bool post) {
    if (request.IsDict()) {
        // Session id 0 means none is held; a "dux" the caller put in is kept.
        if (_duxsession != 0 && !request.Has("dux")) request.Set("dux", _duxsession);
        // A caller's own "rc" is overwritten. The counter is static, so all instances share one
        // sequence, and a request that is not a dictionary uses up no number.
        request.Set("rc", _reqcnt);
        ++_reqcnt;
    }
    _time = static_cast<float>(platform::FrameTime::RealNow());
    // Nothing is sent: the callback and the context are not kept, and no answer follows.
    _last = std::make_shared<const APIRequest>(std::string(url), std::move(request), post);
}

float APIManager::WaitTime() const {
    if (_time <= 0) return 0;
    return static_cast<float>(platform::FrameTime::RealNow()) - _time;
}
