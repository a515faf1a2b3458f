#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiButton;
}

// The drive's pause panel: go on driving, leave for the menu, or quit the game. A modal dialog:
// Enter presses the focused button, the arrow keys move the focus, Escape answers No. What the
// buttons do is the driving-scene manager's; it asks TakeAnswer() first, so a press while the
// panel fades out does nothing.
class QuitConfirmUI : public ModalDialog {
public:
    platform::Ref<platform::UiButton> NoButton;
    platform::Ref<platform::UiButton> YesButton;
    platform::Ref<platform::UiButton> QuitButton;
    // Roadside help, shown once help can be given from here.
    platform::Ref<platform::UiButton> HelpButton;

    void Show();
    void Hide() { Close(); }
    // False when the panel is closing or closed: the press is to be ignored.
    bool TakeAnswer() { return TakePress(); }

protected:
    // The Escape that opened the panel is not also its answer.
    void OnEnterKey() override;
    void OnEscapeKey() override;
    void OnArrowKey(int dx, int dy) override;

private:
    bool OpenedThisFrame() const;
    uint64_t _openedFrame = 0;
};
