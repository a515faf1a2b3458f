/*
 * Plays fades on one tween, where factor 0 is black and 1 is clear. A completion handler
 * registered on the tween is what marks a fade as running: Refuse looks for it before a request
 * changes any state. DoCycle goes from StartFadeToBlack through OnFadeOutCompleted and StartFadeIn
 * to OnFadeInCompleted, while DoFadeOut stops after the second with the screen black, ready for
 * DoFadeIn.
 */
#include "ui/OverlayManager.h"

#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiLabel.h"

namespace {
OverlayManager* gInstance = nullptr;
constexpr float kLabelPulseSeconds = 0.2f;
}  // namespace

OverlayManager* OverlayManager::Instance() { return gInstance; }

void OverlayManager::OnCreated() {
    gInstance = this;
    // Made once and kept, because IsFading and the Remove calls have to find the same handlers on
    // the tween again.
    _fadeInHandler = platform::UiCallback([this] { OnFadeInCompleted(); });
    _fadeOutHandler = platform::UiCallback([this] { OnFadeOutCompleted(); });
}

void OverlayManager::OnDestroyed() {
    if (platform::AlphaTween* t = Overlay.Get()) {
        t->Finished().Remove(_fadeInHandler);
        t->Finished().Remove(_fadeOutHandler);
    }
    if (gInstance == this) gInstance = nullptr;
}

bool OverlayManager::IsFading() const {
    platform::AlphaTween* t = Overlay.Get();
    return t && (t->Finished().Contains(_fadeInHandler) || t->Finished().Contains(_fadeOutHandler));
}

bool OverlayManager::IsPlaying() const {
    platform::AlphaTween* t = Overlay.Get();
    // Remains true after DoFadeOut has finished, since the object stays active to hold the screen
    // black; IsFading is false by then.
    return t && t->Object()->ActiveSelf();
}

bool OverlayManager::Refuse(const char* what) const {
    if (!Overlay) {
        platform::Log::Error(std::string("Overlay: ") + what + " asked for, but the scene has no overlay tween");
        return true;
    }
    if (IsFading()) {
        platform::Log::Warning(std::string("Overlay: ") + what + " refused, a fade is running");
        return true;
    }
    return false;
}

bool OverlayManager::DoFadeOut(KVTools::Callback c) {
    // Asked before anything is stored: a refused request must not replace the callbacks or the
    // _cycle flag of the running fade.
    if (Refuse("fade to black")) return false;
    _cycle = false;
    StartFadeToBlack(std::move(c));
    return true;
}

bool OverlayManager::DoCycle(KVTools::Callback c, KVTools::Callback compl_) {
    if (Refuse("fade cycle")) return false;
    _cycle = true;
    _completed = std::move(compl_);
    StartFadeToBlack(std::move(c));
    return true;
}

void OverlayManager::StartFadeToBlack(KVTools::Callback c) {
    _callback = std::move(c);
    platform::AlphaTween& t = *Overlay;
    // Clear first, at the clear end of the tween, so the fade to black runs its whole length.
    t.SetRealTime(true);
    t.SetValue(0);
    t.SetFactor(1);
    t.SetEnabled(true);
    t.Object()->SetActive(true);
    t.Finished().Set(_fadeOutHandler);
    t.PlayReverse();
    OutFont();
}

bool OverlayManager::DoFadeIn(KVTools::Callback compl_) {
    if (Refuse("fade from black")) return false;
    // A fade from black has no halfway callback; compl_ runs in OnFadeInCompleted.
    _callback = nullptr;
    _completed = std::move(compl_);
    platform::AlphaTween& t = *Overlay;
    t.SetRealTime(true);
    t.Object()->SetActive(true);
    t.SetEnabled(true);
    t.SetValue(1);
    t.SetFactor(0);
    t.Finished().Set(_fadeInHandler);
    t.PlayForward();
    return true;
}

void OverlayManager::SetBlack() {
    platform::AlphaTween* t = Overlay.Get();
    if (!t) {
        platform::Log::Error("Overlay: black asked for, but the scene has no overlay tween");
        return;
    }
    t->Object()->SetActive(true);
    t->SetValue(1);
    t->SetFactor(0);
}

void OverlayManager::OutFont() {
    std::vector<platform::Ref<platform::UiLabel>> grown;
    for (platform::UiLabel* label : Object()->GetComponentsInChildren<platform::UiLabel>()) {
        // Changed relative to the present size, so overlapping pulses cancel out: 20 goes to 21,
        // then 22, and two calls of inFont bring it back to 20.
        label->SetFontSize(label->FontSize() + 1);
        grown.emplace_back(label);
    }
    if (grown.empty()) return;
    // Only the labels grown here shrink again, whatever is active by then.
    After(kLabelPulseSeconds, [grown] { inFont(grown); });
}

void OverlayManager::inFont(const std::vector<platform::Ref<platform::UiLabel>>& labels) {
    for (const auto& ref : labels)
        if (platform::UiLabel* label = ref.Get()) label->SetFontSize(label->FontSize() - 1);
}

void OverlayManager::OnFadeOutCompleted() {
    KVTools::Callback c = _callback;
    // The handler is still registered here, so a fade requested from within the callback is
    // refused.
    if (c) c();
    _callback = nullptr;
    // Looked up after the callback, which may have taken the overlay away.
    platform::AlphaTween* t = Overlay.Get();
    if (!t) return;
    t->Finished().Remove(_fadeOutHandler);
    if (_cycle) {
        // Registered before the wait for the end of the frame, so IsFading stays true between the
        // two halves and no other request slips in.
        t->Finished().Set(_fadeInHandler);
        StartRoutine(StartFadeIn());
    }
}

platform::Routine OverlayManager::StartFadeIn() {
    // The frame in which the callback ran is drawn black first.
    co_await platform::EndOfFrame{};
    // Runs on from factor 0, where the reverse run ended, so the fade back starts at full black.
    if (platform::AlphaTween* t = Overlay.Get()) t->PlayForward();
}

void OverlayManager::OnFadeInCompleted() {
    if (_completed) {
        // The completion callback also runs with its handler registered, so a new fade has to be
        // requested after this method has returned. The object is deactivated below, once the
        // callback is done.
        KVTools::Callback c = _completed;
        c();
    }
    platform::AlphaTween* t = Overlay.Get();
    if (!t) return;
    t->Finished().Remove(_fadeInHandler);
    t->Object()->SetActive(false);
}
