/*
 * Feeds queued messages to one MessageUI box. AddMessage queues and calls UpdateMessages, which
 * takes the front entry and passes itself to the box as the closed callback, so closing one box
 * brings up the next. While a box is up, further calls leave the queue waiting.
 */
#include "ui/MessageManager.h"

#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "ui/MessageUI.h"

namespace {
MessageManager* gInstance = nullptr;
}

MessageManager* MessageManager::Instance() { return gInstance; }

void MessageManager::OnCreated() { gInstance = this; }

void MessageManager::OnDestroyed() {
    _messages.clear();
    if (gInstance == this) gInstance = nullptr;
}

bool MessageManager::BoxUp() const {
    MessageUI* box = Message.Get();
    return box && box->Object()->ActiveInHierarchy() && box->Enabled();
}

void MessageManager::AddMessage(const std::string& message, const std::string& title, KVTools::Callback callback,
                                const std::string& oktext) {
    // Compared with the front of the queue alone: with A and B waiting, another A is dropped but
    // another B is queued. The message on show has already left the queue and does not count.
    if (!_messages.empty() && _messages.front().message == message) return;
    _messages.push_back({title, message, oktext, std::move(callback)});
    UpdateMessages();
}

void MessageManager::UpdateMessages() {
    if (_messages.empty()) {
        // Give back the time scale of before the first box, unless someone else has changed it
        // since (then theirs stands).
        if (_timeStopped && platform::FrameTime::Scale() == 0) platform::FrameTime::SetScale(_scaleBefore);
        _timeStopped = false;
        return;
    }
    if (BoxUp()) return;
    MessageUI* box = Message.Get();
    if (!box) {
        platform::Log::Error("Messages are waiting but the scene has no message box");
        return;
    }
    // Saved at the first box of a run; at the second the scale is already 0, and saving that would
    // leave time stopped at the end.
    if (!_timeStopped) {
        _scaleBefore = platform::FrameTime::Scale();
        _timeStopped = true;
    }
    platform::FrameTime::SetScale(0);
    MessageData next = _messages.front();
    _messages.pop_front();
    platform::Ref<MessageManager> self(this);
    box->Show(next.title, next.message, next.callback,
              [self] {
                  if (MessageManager* m = self.Get()) m->UpdateMessages();
              },
              next.oktext);
}
