#pragma once
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Timers.h"
#include "ui/MenuSheet.h"

namespace platform {
class SceneObject;
class UiButton;
class UiTextInput;
}  // namespace platform
class APIResponse;
class GarageSheet;
class Profile;
class SelectSaveSheet;

// The company page: the player names the haulage company and may give a password; SAVE
// registers or claims the profile on the game server, then introduces the player and uploads
// the local save, or offers the server's save on the save-selection page.
//
// The password is shown masked, kept only until its request is answered (or given up on, or
// the page is left), and never logged or written to the save or the store.
class ProfileSheet : public MenuSheet {
public:
    static constexpr const char* kValidChars =
        "abcdefghijklmnoprstuvxyzwABCDEFGHIJKLMNOPRSTUVXYZW 1234567890.,[]!<>=_+-*@#$%^&()";
    static constexpr size_t kMinNameLength = 3;
    // A request without an answer for this long is given up: SAVE works again.
    static constexpr float kNoReplySeconds = 15;

    platform::Ref<platform::UiTextInput> ProfileName;
    platform::Ref<platform::UiTextInput> Password;
    platform::Ref<platform::UiButton> SaveBtn;
    platform::Ref<GarageSheet> Garage;
    // Where a server save is offered against the local one.
    platform::Ref<SelectSaveSheet> SelectSave;
    // The waiting indicator, shown while "/save/" is out.
    platform::Ref<platform::SceneObject> Waiting;

    // The first character of the name outside the valid set, or npos.
    static size_t FirstIllegalChar(std::string_view name);
    // The toast for an upload's answer.
    static std::string UploadAnswerText(const APIResponse& response);

    void ActivateSheet() override;
    void DeactivateSheet() override;
    // The game stops on this page: a new name not yet on the server is kept here.
    void OnQuitting() override;

    void OnSaveButton();
    void SaveProfile(Profile& profile);
    void Introduce(bool putsave);

    // Answers of the game server.
    void SaveProfileCallback(const APIResponse& response);
    void IntroduceCallback(const APIResponse& response);
    void OnSendSave(const APIResponse& response);

    bool WaitingForAnswer() const { return _waiting; }

private:
    void StartWaiting();
    // SAVE works again and the password is forgotten.
    void StopWaiting();
    void ShowName();

    std::string _pwdvalue;
    bool _waiting = false;
    platform::TimerHandle _noReply;
};
