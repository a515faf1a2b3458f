/*
 * Runs each page switch as a chain driven by the overlay's Finished event. ActivateSheet records
 * the old and new page, attaches the fade-out handler and starts FadeOut; when the overlay
 * finishes, OnFadeOutCompleted swaps the pages, attaches the fade-in handler and starts FadeIn,
 * whose end reaches OnFadeInCompleted. An attached handler is also what marks a switch as running,
 * so adding and removing handlers decides when new requests are accepted.
 */
#include "ui/MenuSheetManager.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiPanel.h"
#include "ui/MenuSheet.h"

using platform::AlphaTween;

namespace {
void SetPanelAlpha(AlphaTween& tween, float alpha) {
    if (auto* panel = tween.Object()->GetComponent<platform::UiPanel>()) panel->SetAlpha(alpha);
}
}  // namespace

void MenuSheetManager::OnCreated() {
    // The menu starts behind the opaque black overlay, which the first page's fade-in lifts.
    for (AlphaTween* t : {Overlay.Get(), BlackOverlay.Get()})
        if (t) t->Object()->SetActive(true);
    if (AlphaTween* black = BlackOverlay.Get()) SetPanelAlpha(*black, 1);
    _activeOverlay = BlackOverlay;
    platform::Ref<MenuSheetManager> self(this);
    // Both callbacks are kept as members so that the same ones can be removed from the overlays
    // later.
    _fadeInHandler = platform::UiCallback([self] {
        if (MenuSheetManager* m = self.Get()) m->OnFadeInCompleted();
    });
    _fadeOutHandler = platform::UiCallback([self] {
        if (MenuSheetManager* m = self.Get()) m->OnFadeOutCompleted();
    });
}

void MenuSheetManager::OnDestroyed() {
    for (AlphaTween* t : {Overlay.Get(), BlackOverlay.Get()})
        if (t) {
            t->Finished().Remove(_fadeInHandler);
            t->Finished().Remove(_fadeOutHandler);
        }
}

// Any handler on the current overlay counts, so nothing else should stay subscribed to its
// Finished event.
bool MenuSheetManager::Switching() const {
    AlphaTween* t = _activeOverlay.Get();
    return t && !t->Finished().Empty();
}

bool MenuSheetManager::ActivateSheet(MenuSheet* sheet, bool blackTransition, float transitionTime) {
    // _active changes at the start of a switch, so asking again for the page being switched to
    // also succeeds.
    if (sheet && sheet == _active.Get()) return true;
    if (Switching()) return false;
    // If neither branch applies, the overlay used last stays in use; at first that is the black
    // one.
    if (blackTransition && BlackOverlay) {
        BlackOverlay->Object()->SetActive(true);
        _activeOverlay = BlackOverlay;
    } else if (Overlay) {
        _activeOverlay = Overlay;
    }
    AlphaTween* overlay = _activeOverlay.Get();
    if (overlay && transitionTime > 0) overlay->SetDuration(0);
    _prev = _active;
    _active = sheet;
    // A null sheet is allowed: the old page is hidden and none is active, so the next call takes
    // the first-page branch.
    if (_prev) {
        if (overlay) {
            overlay->Finished().Set(_fadeOutHandler);
            overlay->SetFactor(0);
        }
        StartRoutine(FadeOut(transitionTime));
        // Without an overlay no Finished event will come, so the pages are swapped directly.
        if (!overlay) OnFadeOutCompleted();
    } else {
        // The first page of the scene.
        if (sheet) sheet->ActivateSheet();
        StartRoutine(FadeOut(transitionTime));
        if (overlay) {
            overlay->Finished().Set(_fadeInHandler);
            overlay->PlayForward();
        } else {
            OnFadeInCompleted();
        }
    }
    return true;
}

// Holds one request only: a later refused one replaces it.
void MenuSheetManager::AutoActivateSheet(MenuSheet* sheet) {
    if (!ActivateSheet(sheet, false, 0)) _autoactivate = sheet;
}

platform::Routine MenuSheetManager::FadeOut(float transitionTime) {
    platform::Ref<AlphaTween> overlay = _activeOverlay;
    if (transitionTime != 0 && overlay) {
        // The overlay is made clear for the length of the flight, so the old page stays in sight,
        // and opaque again after it.
        SetPanelAlpha(*overlay, 0);
        co_await platform::WaitSeconds{transitionTime};
        // The overlay may have gone during the wait.
        if (!overlay) co_return;
        SetPanelAlpha(*overlay, 1);
        overlay->PlayForward();
    } else if (transitionTime != 0) {
        co_await platform::WaitSeconds{transitionTime};
    }
    if (!overlay) co_return;
    overlay->SetDuration(0);
    overlay->PlayForward();
}

void MenuSheetManager::OnFadeOutCompleted() {
    if (MenuSheet* prev = _prev.Get()) prev->DeactivateSheet();
    // The fade-out handler is still attached here, so with an overlay a switch requested from
    // these page calls is refused.
    if (MenuSheet* active = _active.Get()) {
        active->ActivateSheet();
        active->OnFadeInStarted();
    }
    if (AlphaTween* overlay = _activeOverlay.Get()) {
        overlay->Finished().Remove(_fadeOutHandler);
        overlay->Finished().Set(_fadeInHandler);
    }
    StartRoutine(FadeIn());
}

platform::Routine MenuSheetManager::FadeIn() {
    co_await platform::EndOfFrame{};
    if (AlphaTween* overlay = _activeOverlay.Get()) overlay->PlayForward();
}

void MenuSheetManager::OnFadeInCompleted() {
    AlphaTween* overlay = _activeOverlay.Get();
    if (overlay && overlay == BlackOverlay.Get()) overlay->Object()->SetActive(false);
    // Removed before the page is told, so the page may start a new switch from its own
    // OnFadeInCompleted. If it does, the pending sheet below is refused and stays pending.
    if (overlay) overlay->Finished().Remove(_fadeInHandler);
    if (MenuSheet* active = _active.Get()) active->OnFadeInCompleted();
    if (MenuSheet* pending = _autoactivate.Get())
        if (ActivateSheet(pending, false, 0)) _autoactivate.Reset();
}
