#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCallback.h"

namespace platform {
class AlphaTween;
class UiButton;
}  // namespace platform

// What every modal dialog of the game shares. Opening clears the done flag, activates the
// dialog's object and fades its panel in (the alpha tween on the same object, in real time so it
// works while time is stopped); closing sets the flag, fades out and then deactivates the object.
// While the flag is set the dialog's buttons do nothing: a dialog checks Done() (or Close()'s
// result) first in each handler, so a second press during the fade-out is ignored.
//
// The open dialog that was opened last takes the keyboard: Enter presses the focused button,
// Escape the cancel button, the arrow keys move the focus among the key buttons (a dialog may
// use them otherwise). The focused button is drawn a little larger. The key press that opened a
// dialog is not also its first answer.
class ModalDialog : public platform::Component {
public:
    ModalDialog() { ++_live; }
    ~ModalDialog() override;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Reached with the keyboard, in order; the first is focused when the dialog opens.
    std::vector<platform::Ref<platform::UiButton>> KeyButtons;
    // Pressed by Escape; none: Escape does nothing.
    platform::Ref<platform::UiButton> CancelButton;

    // The dialog is closing or closed.
    bool Done() const { return _done; }
    // Shown (active) and not closing.
    bool IsOpen() const;

    // A modal dialog is up (or fading out), or one took a key this frame: the driving keys and
    // the scene's own Escape leave the keyboard alone then.
    static bool KeyboardTaken();

    int FocusedButton() const { return _focus; }
    void FocusButton(int index);

    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    // Clears the flag, activates the object and fades in.
    void Open();
    // Sets the flag; false when it was set already: the press that asked is to be ignored.
    bool TakePress();
    // Sets the flag and fades out (once); false when the flag was set already.
    bool Close();
    // After the fade-out, once the object is inactive.
    virtual void OnClosed() {}

    // Keyboard hooks of the top dialog; the defaults press buttons and move the focus.
    virtual void OnEnterKey();
    virtual void OnEscapeKey();
    virtual void OnArrowKey(int dx, int dy);

private:
    platform::AlphaTween* Tween() const;
    void Finished();
    void ShowFocus();
    void Forget();

    bool _done = true;
    bool _fadingOut = false;
    uint64_t _openedFrame = UINT64_MAX;
    int _focus = 0;
    platform::UiCallback _onFaded;
    // Dialogs open now, oldest first.
    static inline std::vector<platform::Ref<ModalDialog>> _open;
    // The frame a dialog last took a key in; forgotten with the last dialog, since a new run
    // counts its frames from 0 again.
    static inline uint64_t _keyFrame = UINT64_MAX;
    static inline int _live = 0;
};
