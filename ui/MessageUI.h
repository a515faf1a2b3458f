#pragma once
#include <string>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCallback.h"

namespace platform {
class AlphaTween;
class UiLabel;
}  // namespace platform

// The modal message box: title, text and an OK button. It fades in and out in real time (time is
// stopped while it is up) with the alpha tween on its own object.
class MessageUI : public platform::Component {
public:
    platform::Ref<platform::UiLabel> Title;
    platform::Ref<platform::UiLabel> Message;
    platform::Ref<platform::UiLabel> OkLabel;

    void Show(const std::string& title, const std::string& message, KVTools::Callback okCallback,
              KVTools::Callback onClosedCallback, const std::string& oktext);
    // The OK button's click handler: runs the OK callback once per shown message, then hides.
    void OnOk();
    void Hide();
    void OnFinished();
    bool Done() const { return _done; }

private:
    platform::AlphaTween* Tween() const;

    std::string _defaultOkLabel;
    KVTools::Callback _okCallback;
    KVTools::Callback _closedCallback;
    platform::UiCallback _onFinishedDelegate;
    bool _done = false;
};
