#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiCallback.h"

namespace platform {
class AlphaTween;
}
class KVNotification;
class MenuSheet;

// Switches the menu from the active page to another, one switch at a time. A switch runs
// through an overlay (the normal one or the black one) and, given a flight time, keeps the old
// page on screen while the camera flies; then the old page is hidden and the new one shown and
// told, all at once. Requests during a switch are refused; AutoActivateSheet keeps one for
// later.
class MenuSheetManager : public platform::Component {
public:
    platform::Ref<platform::AlphaTween> Overlay;
    platform::Ref<platform::AlphaTween> BlackOverlay;
    platform::Ref<KVNotification> Notification;

    // True when the sheet is already active or the switch has started; false when refused
    // because a switch is under way.
    bool ActivateSheet(MenuSheet* sheet, bool blackTransition, float transitionTime);
    void AutoActivateSheet(MenuSheet* sheet);
    MenuSheet* ActiveSheet() const { return _active.Get(); }
    // A switch is under way.
    bool Switching() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    platform::Routine FadeOut(float transitionTime);
    platform::Routine FadeIn();
    void OnFadeOutCompleted();
    void OnFadeInCompleted();

    platform::Ref<MenuSheet> _active;
    platform::Ref<MenuSheet> _prev;
    platform::Ref<MenuSheet> _autoactivate;
    platform::Ref<platform::AlphaTween> _activeOverlay;
    platform::UiCallback _fadeInHandler;
    platform::UiCallback _fadeOutHandler;
};
