#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "platform/math/Math.h"
#include "ui/ENotificationPlacement.h"

namespace platform {
class PositionTween;
class Transform;
class UiLabel;
class UiPanel;
}  // namespace platform

// The one-line toast bar: texts shown one after another for 5 s each, sliding in from an edge of
// its panel and out again; duplicates are dropped, and the queue can be replaced or the shown
// text cut short. The display time runs in game time; the slides in real time.
class KVNotification : public platform::Component {
public:
    static constexpr float kDisplaySeconds = 5.0f;

    ENotificationPlacement Placement = ENotificationPlacement::eBottom;

    // queue true: wait behind the waiting texts; false: drop them and cut the shown text short.
    void Add(const std::string& text, bool queue = true);
    void CancelActiveMessage(bool clearQueue);

    bool ContainsMessage(const std::string& text) const;
    bool ShowMessage();
    void HideMessage();

    // A text is on display (its display timer runs).
    bool OnDisplay() const { return _timer.IsPending(); }
    const std::vector<std::string>& Waiting() const { return _messages; }
    platform::Vec3 DisplayPosition() const { return _displayPosition; }
    platform::Vec3 HiddenPosition() const { return _hiddenPosition; }

    void OnStarted() override { Place(); }
    void OnDestroyed() override;

private:
    void Place();

    platform::Ref<platform::UiLabel> _label;
    platform::Ref<platform::PositionTween> _tween;
    platform::Ref<platform::UiPanel> _panel;
    platform::Transform* _transf = nullptr;
    platform::Vec3 _displayPosition{0};
    platform::Vec3 _hiddenPosition{0};
    std::vector<std::string> _messages;
    platform::TimerHandle _timer;
    bool _placed = false;
};
