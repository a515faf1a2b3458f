/*
 * Runs the toast as a loop between a timer and a tween. ShowMessage() takes the front text, starts
 * the timer and slides the bar in; the timer calls HideMessage(), whose slide out ends by showing
 * the next text or deactivating the object. Add() enters the loop through ShowMessage(), or
 * through HideMessage() when it replaces a text on display.
 */
#include "ui/KVNotification.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiWidget.h"

void KVNotification::Place() {
    // A second run would take the hidden position, where the bar now stands, for the display
    // position.
    if (_placed) return;
    _placed = true;
    platform::SceneObject* self = Object();
    _label = self->GetComponent<platform::UiLabel>();
    _tween = self->GetComponent<platform::PositionTween>();
    _panel = self->Parent() ? self->Parent()->GetComponentInParent<platform::UiPanel>() : nullptr;
    _transf = &GetTransform();
    _displayPosition = _transf->LocalPosition();

    _hiddenPosition = _displayPosition;
    platform::UiPanel* panel = _panel.Get();
    platform::UiLabel* label = _label.Get();
    if (panel && label) {
        // The panel's corners, seen from the space the bar's position lives in.
        auto corners = panel->RootCorners();
        platform::Mat4 toParent = glm::inverse(platform::UiLocalToRoot(*self->Parent()));
        // Half the bar's height puts it just past the edge: with the top at 300 and a height of
        // 40, it hides at 320.
        const float halfHeight = 0.5f * label->Height();
        if (Placement == ENotificationPlacement::eTop) {
            platform::Vec4 topLeft = toParent * platform::Vec4(corners[1], 0, 1);
            _hiddenPosition.y = topLeft.y + halfHeight;
        } else {
            platform::Vec4 bottomRight = toParent * platform::Vec4(corners[3], 0, 1);
            _hiddenPosition.y = bottomRight.y - halfHeight;
        }
    }
    _transf->SetLocalPosition(_hiddenPosition);
    if (platform::PositionTween* t = _tween.Get()) {
        t->SetRealTime(true);
        t->SetFrom(_hiddenPosition);
        t->SetTo(_displayPosition);
        t->SetFactor(0);
    }
}

void KVNotification::OnDestroyed() { _timer.Cancel(); }

bool KVNotification::ContainsMessage(const std::string& text) const {
    platform::UiLabel* label = _label.Get();
    // The label is emptied after the last slide out, so a text can be shown again once it has
    // gone.
    if (label && label->Text() == text) return true;
    return std::find(_messages.begin(), _messages.end(), text) != _messages.end();
}

void KVNotification::Add(const std::string& text, bool queue) {
    Place();
    if (ContainsMessage(text)) return;
    if (queue) {
        _messages.push_back(text);
        ShowMessage();
        return;
    }
    _messages.clear();
    _messages.push_back(text);
    if (OnDisplay()) {
        _timer.Cancel();
        _timer = {};
        // The slide out ends in ShowMessage(), which finds only the new text waiting.
        HideMessage();
    } else {
        ShowMessage();
    }
}

bool KVNotification::ShowMessage() {
    if (OnDisplay()) return true;
    if (_messages.empty()) return false;
    _timer = After(kDisplaySeconds, [this] { HideMessage(); });
    std::string text = _messages.front();
    _messages.erase(_messages.begin());
    Object()->SetActive(true);
    if (platform::UiLabel* label = _label.Get()) label->SetText(text);
    if (platform::PositionTween* t = _tween.Get()) {
        // Each HideMessage() adds a handler, so without this they would pile up and fire on later
        // slides.
        t->Finished().Clear();
        t->PlayForward();
    }
    return true;
}

void KVNotification::HideMessage() {
    platform::PositionTween* t = _tween.Get();
    if (!t) return;
    t->Finished().Add([this] {
        if (!ShowMessage()) {
            if (platform::UiLabel* label = _label.Get()) label->SetText("");
            Object()->SetActive(false);
        }
    });
    t->PlayReverse();
}

void KVNotification::CancelActiveMessage(bool clearQueue) {
    if (OnDisplay()) {
        _timer.Cancel();
        _timer = {};
        if (platform::PositionTween* t = _tween.Get()) t->ResetToStart();
        Object()->SetActive(false);
    }
    if (clearQueue) _messages.clear();
}
