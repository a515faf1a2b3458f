#pragma once
#include <vector>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiCallback.h"

namespace platform {
class AlphaTween;
class UiLabel;
}  // namespace platform

// The driving scene's full-screen black overlay: fades to black, from black, and a cycle that
// fades to black, runs a callback while the screen is black and fades back. One fade at a time:
// a request while a fade runs is refused (logged, and the request returns false); its callbacks
// never run. The fades run in real time, so they work while the game's time is stopped.
class OverlayManager : public platform::Component {
public:
    // The alpha tween of the black widget, authored from alpha 1 (black) to 0 (clear): forward
    // clears the screen, reverse blackens it.
    platform::Ref<platform::AlphaTween> Overlay;

    static OverlayManager* Instance();

    // Each returns false when refused because a fade is running.
    bool DoFadeOut(KVTools::Callback c);
    bool DoFadeIn(KVTools::Callback compl_);
    bool DoCycle(KVTools::Callback c, KVTools::Callback compl_);
    // Black at once: no fade, no callback.
    void SetBlack();
    // The overlay widget's object is active: a fade runs or the screen is held black.
    bool IsPlaying() const;
    // A fade runs (a completion handler of ours is registered on the tween).
    bool IsFading() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool Refuse(const char* what) const;
    void StartFadeToBlack(KVTools::Callback c);
    // The label pulse: one font point up now, the same labels down again 0.2 s (game time) later.
    void OutFont();
    static void inFont(const std::vector<platform::Ref<platform::UiLabel>>& labels);
    void OnFadeOutCompleted();
    void OnFadeInCompleted();
    platform::Routine StartFadeIn();

    platform::UiCallback _fadeInHandler;
    platform::UiCallback _fadeOutHandler;
    KVTools::Callback _callback;
    KVTools::Callback _completed;
    bool _cycle = true;
};
