/*
 * Fills the box and leaves fading and press handling to ModalDialog. OnOk runs the OK callback
 * before the fade-out starts, and the closed callback follows after it.
 */
#include "ui/MessageUI.h"

#include "platform/ui/UiLabel.h"

void MessageUI::Show(const std::string& title, const std::string& message, KVTools::Callback okCallback,
                     KVTools::Callback onClosedCallback, const std::string& oktext) {
    // Read before the label is first overwritten, so a later message with empty oktext gets the
    // authored text back.
    if (_defaultOkLabel.empty() && OkLabel) _defaultOkLabel = OkLabel->Text();
    _okCallback = std::move(okCallback);
    _closedCallback = std::move(onClosedCallback);
    if (Title) Title->SetText(title);
    if (Message) Message->SetText(message);
    if (OkLabel) OkLabel->SetText(oktext.empty() ? _defaultOkLabel : oktext);
    Open();
}

void MessageUI::OnOk() {
    // A second press, even one the OK callback itself causes, finds the press taken.
    if (!TakePress()) return;
    if (_okCallback) {
        KVTools::Callback c = _okCallback;
        c();
    }
    Close();
}

void MessageUI::OnClosed() {
    if (_closedCallback) {
        // The callback may call Show again for the next message, which replaces _closedCallback
        // while it runs; the copy keeps the running one alive.
        KVTools::Callback c = _closedCallback;
        c();
    }
}
