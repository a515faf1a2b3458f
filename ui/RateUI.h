#pragma once
#include <cstdint>
#include <string>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiLabel;
}

// The menu's rate prompt: asks the player to rate the game for a funds reward and runs the
// caller's OK or cancel callback. A modal dialog: a press while it closes does nothing, so
// each callback runs at most once per showing; Enter presses the focused button, Escape cancels.
class RateUI : public ModalDialog {
public:
    platform::Ref<platform::UiLabel> Description;
    platform::Ref<platform::UiButton> OkButton;

    // The promise shown for an advert value (three adverts' worth).
    static std::string DescriptionFor(int32_t adValue);

    void Show(int32_t adValue, KVTools::Callback okCallback, KVTools::Callback cancelCallback);
    void OnOk();
    void OnCancel();
    // Fades out and then deactivates; no callback runs.
    void Hide() { Close(); }

private:
    void Answer(const KVTools::Callback& callback);

    KVTools::Callback _okCallback;
    KVTools::Callback _cancelCallback;
};
