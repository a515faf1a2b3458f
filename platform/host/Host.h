#pragma once
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/host/HostOptions.h"

namespace platform {

// Owns the runtime and its backends for one run of the executable, and runs the frame loop.
// Headless runs step a fixed 1/30 s per frame as fast as they can; windowed runs follow the
// real clock, paced to the target frame rate.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    Runtime& GetRuntime() { return *_runtime; }
    const HostOptions& Options() const { return _options; }

    // Runs until the game quits or the frame or time limit is reached; returns the exit code.
    int Run();

private:
    bool LimitReached() const;

    HostOptions _options;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace platform
