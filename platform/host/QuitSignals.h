#pragma once
#include <signal.h>

namespace platform {

// While it lives, SIGTERM, SIGINT and SIGHUP ask the game to stop the way closing its window does:
// the frame loop ends at the next frame and the game saves before it goes. A second signal while
// the first is still being handled ends the process at once. The handlers before it come back
// when it goes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A quit signal came since the handlers were installed.
    static bool Signalled();

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction _before[3] {};
};

}  // namespace platform
