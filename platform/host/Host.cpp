#include "platform/host/Host.h"

#include "platform/host/DataServices.h"
#include "platform/log/Log.h"

namespace platform {

static constexpr float kHeadlessFrameDelta = 1.0f / 30.0f;

Host::Host(HostOptions options) : _options(std::move(options)), _runtime(std::make_unique<Runtime>()) {
    InstallDataServices(*_runtime, _options);
}

Host::~Host() { _runtime.reset(); }

bool Host::LimitReached() const {
    const TimeState& t = _runtime->Time();
    if (_options.frames >= 0 && t.frameCount >= static_cast<uint64_t>(_options.frames)) return true;
    // Real time: menus stop game time, and a run must still end.
    if (_options.seconds >= 0 && t.realTime >= _options.seconds) return true;
    return false;
}

int Host::Run() {
    while (!_runtime->QuitRequested() && !LimitReached()) {
        _runtime->Step(kHeadlessFrameDelta);
    }
    return 0;
}

}  // namespace platform
