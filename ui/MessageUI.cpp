#include "ui/MessageUI.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiLabel.h"

platform::AlphaTween* MessageUI::Tween() const { return Object()->GetComponent<platform::AlphaTween>(); }

void MessageUI::Show(const std::string& title, const std::string& message, KVTools::Callback okCallback,
                     KVTools::Callback onClosedCallback, const std::string& oktext) {
    _done = false;
    if (_defaultOkLabel.empty() && OkLabel) _defaultOkLabel = OkLabel->Text();
    _okCallback = std::move(okCallback);
    _closedCallback = std::move(onClosedCallback);
    if (Title) Title->SetText(title);
    if (Message) Message->SetText(message);
    if (OkLabel) OkLabel->SetText(oktext.empty() ? _defaultOkLabel : oktext);
    Object()->SetActive(true);
    if (platform::AlphaTween* t = Tween()) {
        t->SetRealTime(true);
        t->Finished().Clear();
        t->SetValue(0);
        t->SetFactor(0);
        t->PlayForward();
    }
}

void MessageUI::OnOk() {
    if (_done) return;
    // Marked first: a second press, even one the OK callback itself causes, finds it set.
    _done = true;
    if (_okCallback) {
        KVTools::Callback c = _okCallback;
        c();
    }
    Hide();
}

void MessageUI::Hide() {
    _done = true;
    if (!_onFinishedDelegate) _onFinishedDelegate = platform::UiCallback([this] { OnFinished(); });
    platform::AlphaTween* t = Tween();
    if (!t) {
        OnFinished();
        return;
    }
    t->SetRealTime(true);
    t->Finished().Set(_onFinishedDelegate);
    t->PlayReverse();
}

void MessageUI::OnFinished() {
    if (platform::AlphaTween* t = Tween()) t->Finished().Remove(_onFinishedDelegate);
    Object()->SetActive(false);
    if (_closedCallback) {
        KVTools::Callback c = _closedCallback;
        c();
    }
}
