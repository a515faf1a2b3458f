/*
 * Drops Enter, Escape and arrow keys during the frame in which the panel was opened and hands them
 * to ModalDialog from the next frame on.
 */
#include "ui/QuitConfirmUI.h"

#include "platform/core/FrameTime.h"

void QuitConfirmUI::Show() {
    _openedFrame = platform::FrameTime::FrameCount();
    Open();
}

bool QuitConfirmUI::OpenedThisFrame() const { return platform::FrameTime::FrameCount() == _openedFrame; }

void QuitConfirmUI::OnEnterKey() {
    if (!OpenedThisFrame()) ModalDialog::OnEnterKey();
}

void QuitConfirmUI::OnEscapeKey() {
    if (!OpenedThisFrame()) ModalDialog::OnEscapeKey();
}

void QuitConfirmUI::OnArrowKey(int dx, int dy) {
    if (!OpenedThisFrame()) ModalDialog::OnArrowKey(dx, dy);
}
