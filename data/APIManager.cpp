#include "data/APIManager.h"

#include "platform/core/FrameTime.h"
#include "scene/BVKGlobals.h"

void APIManager::OnCreated() {
    if (!BVKGlobals::API_URL.empty()) Server = BVKGlobals::API_URL;
}

void APIManager::SendRequest(std::string_view url, platform::JsonValue request, APIResponse::Callback,
                             std::any) {
    if (request.IsDict()) {
        if (_duxsession != 0 && !request.Has("dux")) request.Set("dux", _duxsession);
        request.Set("rc", _reqcnt);
        ++_reqcnt;
    }
    _time = static_cast<float>(platform::FrameTime::RealNow());
    _last = request;
    _lastUrl = std::string(url);
}

float APIManager::WaitTime() const {
    if (_time <= 0) return 0;
    return static_cast<float>(platform::FrameTime::RealNow()) - _time;
}
