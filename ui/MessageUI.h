#pragma once
#include <string>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiLabel;
}

// The modal message box: title, text and an OK button. It fades in and out in real time (time is
// stopped while it is up); Enter or Escape press OK.
class MessageUI : public ModalDialog {
public:
    platform::Ref<platform::UiLabel> Title;
    platform::Ref<platform::UiLabel> Message;
    platform::Ref<platform::UiLabel> OkLabel;

    void Show(const std::string& title, const std::string& message, KVTools::Callback okCallback,
              KVTools::Callback onClosedCallback, const std::string& oktext);
    // The OK button's click handler: runs the OK callback once per shown message, then hides.
    void OnOk();
    void Hide() { Close(); }

protected:
    void OnClosed() override;

private:
    std::string _defaultOkLabel;
    KVTools::Callback _okCallback;
    KVTools::Callback _closedCallback;
};
