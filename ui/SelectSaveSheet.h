#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "platform/json/Json.h"
#include "ui/MenuSheet.h"

class APIResponse;
class GarageSheet;

// Offers the server's save against the one on this device: NEXT loads the server's, BACK keeps
// this one and uploads it. Reached from the company page when the server's answer carries a
// save; both ways lead back there.
class SelectSaveSheet : public MenuSheet {
public:
    // An upload without an answer for this long is given up: BACK works again.
    static constexpr float kNoReplySeconds = 15;

    platform::Ref<GarageSheet> Garage;

    // The server's answer that holds the offered save ("save", "kv", "savekey").
    const platform::JsonValue& Save() const { return _save; }
    void SetSave(platform::JsonValue answer) { _save = std::move(answer); }

    void ActivateSheet() override;
    void DeactivateSheet() override;
    // Loads the server's save.
    void OnNextButton() override;
    // Keeps this device's save and uploads it.
    void OnPrevButton() override;
    void OnSendSave(const APIResponse& response);

    bool Sending() const { return _sending; }

private:
    void StopSending();
    void BackToProfile();

    platform::JsonValue _save;
    bool _sending = false;
    platform::TimerHandle _noReply;
};
