#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// The quit dialog of the whole game: rate the game, see the publisher's other games in the store,
// quit, or go back. One dialog for the process: the first one made survives every scene load,
// later copies take themselves away at once. Quitting saves a drive under way first.
class QuitGameNormal : public platform::Component {
public:
    // The dialog's box, shown and hidden as a whole (a modal dialog fades it).
    platform::Ref<platform::SceneObject> quitgameObj;

    static QuitGameNormal* Instance() { return _instance.Get(); }

    void ShowUI();
    void UnShowUI();
    bool IsShowing() const;
    void RateApp();
    void MoreGame();
    void QuitGame();
    // Every way out of the game from the publisher's panels: the drive's own save of everything,
    // when a drive is under way, then the application stops.
    static void QuitApplication();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    bool _duplicate = false;
    static inline platform::Ref<QuitGameNormal> _instance;
};
