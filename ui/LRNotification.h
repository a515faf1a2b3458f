#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "platform/render/Color.h"

namespace platform {
class AlphaTween;
class UiLabel;
class UiSprite;
}  // namespace platform

// A second toast bar with three kinds of message (success, warning, error), each with its own
// label and background colours, that fades in and out instead of sliding. Nothing in the game
// calls it; scenes may bind it.
class LRNotification : public platform::Component {
public:
    struct LRMessage {
        LRMessage(std::string text, int type) : Text(std::move(text)), Type(type) {}
        std::string Text;
        int Type;  // 0 success, 1 warning, 2 error
    };
    static constexpr float kDisplaySeconds = 5.0f;

    platform::Color SuccessLabel = platform::Color::White();
    platform::Color SuccessBack = platform::Color(0.1f, 0.5f, 0.1f, 0.85f);
    platform::Color WarningLabel = platform::Color::Black();
    platform::Color WarningBack = platform::Color(0.9f, 0.75f, 0.1f, 0.85f);
    platform::Color ErrorLabel = platform::Color::White();
    platform::Color ErrorBack = platform::Color(0.6f, 0.1f, 0.1f, 0.85f);
    platform::Ref<platform::UiLabel> Label;

    void ShowSuccess(const std::string& text) { Queue(text, 0); }
    void ShowWarning(const std::string& text) { Queue(text, 1); }
    void ShowError(const std::string& text) { Queue(text, 2); }
    void CancelActiveMessage(bool clearQueue);

    bool ShowMessage();
    void HideMessage();
    bool OnDisplay() const { return _timer.IsPending(); }
    const std::vector<LRMessage>& Waiting() const { return _messages; }

    void OnCreated() override;
    void OnDestroyed() override { _timer.Cancel(); }

private:
    void Queue(const std::string& text, int type);

    platform::Ref<platform::UiSprite> _back;
    platform::TimerHandle _timer;
    platform::Ref<platform::AlphaTween> _twalpha;
    std::vector<LRMessage> _messages;
};
