/*
 * Shows the reward promise and keeps the caller's two callbacks; both buttons end in Answer, which
 * runs the matching one and closes.
 */
#include "ui/RateUI.h"

#include "platform/ui/UiLabel.h"

std::string RateUI::DescriptionFor(int32_t adValue) {
    // Widened to 64 bits before multiplying, so a large value cannot overflow. A value of 500
    // promises $1500.
    return "Like the game? Please rate us and get $" + std::to_string(static_cast<int64_t>(adValue) * 3) +
           " in game funds!";
}

void RateUI::Show(int32_t adValue, KVTools::Callback okCallback, KVTools::Callback cancelCallback) {
    if (platform::UiLabel* label = Description.Get()) label->SetText(DescriptionFor(adValue));
    _okCallback = std::move(okCallback);
    _cancelCallback = std::move(cancelCallback);
    Open();
}

void RateUI::OnOk() { Answer(_okCallback); }

void RateUI::OnCancel() { Answer(_cancelCallback); }

void RateUI::Answer(const KVTools::Callback& callback) {
    // Only the first press gets through, so a double click cannot run a callback twice.
    if (!TakePress()) return;
    // A copy: the callback may show the dialog again with new callbacks.
    KVTools::Callback run = callback;
    if (run) run();
    Close();
}
