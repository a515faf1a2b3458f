/*
 * Turns the first quit signal into a flag that the frame loop polls, and a second one into the
 * signal's default action.
 */
#include "platform/host/QuitSignals.h"

namespace platform {
namespace {

volatile sig_atomic_t gSignalled = 0;

void OnQuitSignal(int signal) {
    if (gSignalled) {
        // Asked twice: the player means it.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        // The raised signal is blocked while its own handler runs, so it takes effect on this
        // return.
        return;
    }
    gSignalled = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
    gSignalled = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &_before[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &_before[i], nullptr);
}

bool QuitSignals::Signalled() { return gSignalled != 0; }

}  // namespace platform
