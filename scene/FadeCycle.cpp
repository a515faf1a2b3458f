#include "scene/FadeCycle.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "ui/OverlayManager.h"

namespace {

bool Fading() {
    OverlayManager* overlay = OverlayManager::Instance();
    return overlay && overlay->IsFading();
}

// Starts the cycle on an idle overlay; an overlay that cannot fade (none, or no tween) runs both
// steps at once.
void CycleNow(const KVTools::Callback& black, const KVTools::Callback& done) {
    OverlayManager* overlay = OverlayManager::Instance();
    if (overlay && overlay->DoCycle(black, done)) return;
    if (black) black();
    if (done) done();
}

platform::Routine WaitThenCycle(KVTools::Callback black, KVTools::Callback done) {
    co_await platform::WaitUntil{[] { return !Fading(); }};
    CycleNow(black, done);
}

}  // namespace

void RunFadeCycle(platform::Component& owner, KVTools::Callback black, KVTools::Callback done) {
    if (!Fading()) CycleNow(black, done);
    else owner.StartRoutine(WaitThenCycle(std::move(black), std::move(done)));
}
