/*
 * Shows queued messages one at a time. Queue adds a message and tries to show it; while the timer
 * is pending it just waits. When the timer ends, the bar fades out, and the end of that fade shows
 * the next message or deactivates the object.
 */
#include "ui/LRNotification.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

void LRNotification::OnCreated() {
    _back = Object()->GetComponent<platform::UiSprite>();
    _twalpha = Object()->GetComponent<platform::AlphaTween>();
    if (platform::AlphaTween* t = _twalpha.Get()) t->SetRealTime(true);
}

void LRNotification::Queue(const std::string& text, int type) {
    _messages.emplace_back(text, type);
    ShowMessage();
}

bool LRNotification::ShowMessage() {
    if (OnDisplay()) return true;
    if (_messages.empty()) return false;
    _timer = After(kDisplaySeconds, [this] { HideMessage(); });
    LRMessage m = _messages.front();
    _messages.erase(_messages.begin());
    Object()->SetActive(true);
    // Any type other than 0 and 1 gets the error colours.
    const platform::Color& text = m.Type == 0 ? SuccessLabel : m.Type == 1 ? WarningLabel : ErrorLabel;
    const platform::Color& back = m.Type == 0 ? SuccessBack : m.Type == 1 ? WarningBack : ErrorBack;
    if (platform::UiLabel* label = Label.Get()) {
        label->SetText(m.Text);
        label->SetColor(text);
    }
    if (platform::UiSprite* sprite = _back.Get()) sprite->SetColor(back);
    if (platform::AlphaTween* t = _twalpha.Get()) {
        // Drops the handler left by an earlier fade-out, which would otherwise run when this
        // fade-in ends.
        t->Finished().Clear();
        t->PlayForward();
    }
    return true;
}

void LRNotification::HideMessage() {
    platform::AlphaTween* t = _twalpha.Get();
    if (!t) return;
    t->Finished().Add([this] {
        if (!ShowMessage()) Object()->SetActive(false);
    });
    t->PlayReverse();
}

void LRNotification::CancelActiveMessage(bool clearQueue) {
    if (OnDisplay()) {
        // Once the timer is cancelled OnDisplay is false, so the fade-out's handler can show the
        // next message.
        _timer.Cancel();
        _timer = {};
        HideMessage();
    }
    if (clearQueue) _messages.clear();
}
