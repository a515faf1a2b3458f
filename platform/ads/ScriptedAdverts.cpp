/*
 * Answers the service from values a test has set, counting shows by kind; a kind without a fill
 * entry counts as available.
 */
#include "platform/ads/ScriptedAdverts.h"

namespace platform {

bool ScriptedAdverts::CanFill(AdvertKind kind) const {
    auto it = _fill.find(kind);
    return it == _fill.end() || it->second;
}

void ScriptedAdverts::Present(AdvertKind kind, std::function<void(AdvertOutcome)> done) {
    ++_shown[kind];
    _done = std::move(done);
    if (!Hold) Finish(NextOutcome);
}

void ScriptedAdverts::Finish(AdvertOutcome outcome) {
    auto done = std::move(_done);
    // Cleared before the call, so the callback can already start another show.
    _done = nullptr;
    if (done) done(outcome);
}

int ScriptedAdverts::Shown(AdvertKind kind) const {
    auto it = _shown.find(kind);
    return it == _shown.end() ? 0 : it->second;
}

}  // namespace platform
