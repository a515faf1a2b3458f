#pragma once
#include <deque>
#include <string>

#include "data/KVTools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MessageUI;

// Queues the messages the player must acknowledge and shows them one at a time in the scene's
// message box. While a box is up the game's time is stopped; when the last one closes, the time
// scale goes back to what it was before the first box opened.
class MessageManager : public platform::Component {
public:
    struct MessageData {
        std::string title;
        std::string message;
        std::string oktext;  // empty: the box's own OK text
        KVTools::Callback callback;
    };

    platform::Ref<MessageUI> Message;

    static MessageManager* Instance();

    // Dropped when the first waiting message has the same text.
    void AddMessage(const std::string& message, const std::string& title = "", KVTools::Callback callback = nullptr,
                    const std::string& oktext = "");
    // Shows the next message, or gives time back when none waits; also the box's closed callback.
    void UpdateMessages();

    const std::deque<MessageData>& Waiting() const { return _messages; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool BoxUp() const;

    std::deque<MessageData> _messages;
    bool _timeStopped = false;
    float _scaleBefore = 1;
};
