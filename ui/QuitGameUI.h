#pragma once
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiButton;
}

// The box of the game's quit dialog: rate the game, more games, quit, or back to the game. A
// modal dialog: Enter presses the focused button, the arrow keys move the focus, Escape goes back.
// Its owner binds the buttons; each asks TakeAnswer() first, so a press while the box fades
// out does nothing.
class QuitGameUI : public ModalDialog {
public:
    platform::Ref<platform::UiButton> RateButton;
    platform::Ref<platform::UiButton> MoreGamesButton;
    platform::Ref<platform::UiButton> QuitButton;
    platform::Ref<platform::UiButton> BackButton;

    void Show();
    void Hide() { Close(); }
    bool TakeAnswer() { return TakePress(); }
};
