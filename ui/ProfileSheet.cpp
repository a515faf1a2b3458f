/*
 * Sends the company name and an optional password to the game server and takes the answers into
 * the local profile. A press of SAVE runs through OnSaveButton, SaveProfile and
 * SaveProfileCallback, then Introduce and IntroduceCallback, which may upload the local save and
 * end in OnSendSave. StartWaiting and StopWaiting enclose the "/save/" request only. The profile's
 * Saved() mark ties the steps together: SAVE clears it, a successful answer sets it, and leaving
 * the page or quitting reads it to decide whether the save must still be written.
 */
#include "ui/ProfileSheet.h"

#include "data/APIManager.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/Profile.h"
#include "data/ServerAnswers.h"
#include "data/ServerRequests.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiTextInput.h"
#include "platform/ui/UiTextLayout.h"
#include "ui/GarageSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/MessageManager.h"
#include "ui/ProfileSaveRefusal.h"
#include "ui/SelectSaveSheet.h"

using platform::JsonValue;

// Works on bytes, and the valid set is plain ASCII, so an accented letter in UTF-8 is refused at
// its first byte. An empty name gives npos; its length is checked elsewhere.
size_t ProfileSheet::FirstIllegalChar(std::string_view name) {
    return name.find_first_not_of(kValidChars);
}

// A code without a text of its own is returned as it stands, so the toast then shows the bare
// code.
std::string ProfileSheet::UploadAnswerText(const APIResponse& response) {
    if (response.IsResponseSuccess()) return "Saved to server!";
    const std::string code = response.ErrorCode();
    if (code == "errSaveSerial") return "Unable to save, other player playing?";
    if (code == "errNotAvailable") return "Server save game not available!";
    return code;
}

// ---------------------------------------------------------------------------------------------
// Page

void ProfileSheet::ActivateSheet() {
    MenuSheet::ActivateSheet();
    ShowName();
}

void ProfileSheet::DeactivateSheet() {
    // Saved() is still false when a new name was sent but not accepted or not yet answered;
    // writing here keeps that name on the device.
    if (_sheetVisible && _local && !_local->ActiveProfile().Saved()) WriteSave();
    // A password is never kept past the page.
    StopWaiting();
    MenuSheet::DeactivateSheet();
}

void ProfileSheet::OnQuitting() {
    if (_sheetVisible && _local && !_local->ActiveProfile().Saved()) WriteSave();
}

// Replaces whatever was typed with the profile's name, so the field shows the name really held
// after an answer may have changed it.
void ProfileSheet::ShowName() {
    platform::UiTextInput* input = ProfileName.Get();
    if (!input || !_local) return;
    const std::string name = _local->ActiveProfile().Name().value_or("");
    input->SetValue(name);
    input->SetPlaceholder(name);
}

void ProfileSheet::StartWaiting() {
    _waiting = true;
    if (platform::UiButton* button = SaveBtn.Get()) button->SetInteractable(false);
    if (platform::SceneObject* dots = Waiting.Get()) dots->SetActive(true);
    platform::Ref<ProfileSheet> self(this);
    // SaveProfile can also start from IntroduceCallback, so an older timer may still run; without
    // the cancel it could end the new wait too early.
    _noReply.Cancel();
    _noReply = AfterRealTime(kNoReplySeconds, [self] {
        ProfileSheet* s = self.Get();
        // The page may be gone, or the wait already over, when the timer fires.
        if (!s || !s->_waiting) return;
        s->StopWaiting();
        // The company keeps its new name on this device.
        s->WriteSave();
        s->Toast("The server did not answer.", true);
    });
}

// Called on an answer, on the timeout and on leaving the page, and harmless when nothing is
// waiting. Both copies of the password go: the stored one and the text in the field.
void ProfileSheet::StopWaiting() {
    _waiting = false;
    _noReply.Cancel();
    _pwdvalue.clear();
    if (platform::UiTextInput* input = Password.Get()) input->SetValue("");
    if (platform::UiButton* button = SaveBtn.Get()) button->SetInteractable(true);
    if (platform::SceneObject* dots = Waiting.Get()) dots->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Game server: requests

void ProfileSheet::OnSaveButton() {
    platform::UiTextInput* nameInput = ProfileName.Get();
    // While a request is out a second press is dropped here too, not only by the disabled button.
    if (!_local || !nameInput || _waiting) return;
    const std::string name = nameInput->Value();
    // Counts characters rather than bytes: "éa" takes three bytes in UTF-8 but is two code points,
    // so it is too short.
    if (platform::CountCodePoints(name) < kMinNameLength) {
        Toast("Profile name must be at least 3 characters!", true);
        return;
    }
    if (FirstIllegalChar(name) != std::string::npos) {
        if (MessageManager* messages = MessageManager::Instance())
            messages->AddMessage(
                "Illegal characters in company name: " + name + "\n\nValid characters are: " + kValidChars, "Info");
        return;
    }
    Profile& profile = _local->ActiveProfile();
    const std::string typed = Password ? Password->Value() : std::string();
    // Nothing to send: same name, no password typed and the server already has the profile. A
    // typed password alone is enough to go on.
    if (name == profile.Name().value_or("") && typed.empty() && profile.Saved()) return;
    // Cleared before the request goes out, so that leaving the page or quitting before the answer
    // still writes the new name.
    profile.SetSaved(false);
    profile.SetName(name);
    // A negative ID makes SaveProfile leave out both name and id. Raising it to 0 sends the chosen
    // name along with id 0, while an ID already given is kept.
    if (profile.ID() < 0) profile.SetID(0);
    if (_pwdvalue.empty()) _pwdvalue = typed;
    SaveProfile(profile);
}

// Also used by IntroduceCallback to register again, so it builds the request from the profile and
// _pwdvalue alone and never reads the input fields.
void ProfileSheet::SaveProfile(Profile& profile) {
    APIManager* api = _api.Get();
    if (!api) return;
    JsonValue request = JsonValue::MakeDict();
    if (auto unique = profile.UniqueId(); unique && !unique->empty()) request.Set("uniqueid", *unique);
    request.Set("description", KVTools::GetDeviceDescription());
    if (profile.ID() >= 0) request.Set("name", profile.Name().value_or(""));
    if (!_pwdvalue.empty()) {
        request.Set("password", _pwdvalue);
        request.Set("device", "");
    }
    if (profile.ID() >= 0) request.Set("id", profile.ID());
    // Started before the send, so that an answer, however soon it comes, finds the wait running
    // and ends it.
    StartWaiting();
    platform::Ref<ProfileSheet> self(this);
    api->SendRequest("/save/", request, [self](const APIResponse& r) {
        if (ProfileSheet* s = self.Get()) s->SaveProfileCallback(r);
    });
}

// putsave travels with the request as its context and comes back in IntroduceCallback, where it
// decides whether the local save is uploaded.
void ProfileSheet::Introduce(bool putsave) {
    APIManager* api = _api.Get();
    if (!api || !_local) return;
    APIManager::ResetDux();
    platform::Ref<ProfileSheet> self(this);
    api->SendRequest(
        "/introduce/", ServerRequests::Introduce(_local->ActiveProfile()),
        [self](const APIResponse& r) {
            if (ProfileSheet* s = self.Get()) s->IntroduceCallback(r);
        },
        putsave);
}

// ---------------------------------------------------------------------------------------------
// Game server: answers. Only a success changes the profile, and only by the members it holds.

void ProfileSheet::SaveProfileCallback(const APIResponse& response) {
    // First of all, so that SAVE works again and the password is dropped whether the answer is a
    // success, a refusal or comes without a local player.
    StopWaiting();
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    const JsonValue& d = response.Dict();
    if (response.IsResponseSuccess()) {
        profile.SetSaved(true);
        ServerAnswers::TakeProfile(d, profile);
        // After TakeProfile, since the answer may have changed the name.
        ShowName();
        bool upload = true;
        if (auto save = ServerAnswers::Text(d, "save"); save && !save->empty()) {
            // The player chooses between the server's save and this one.
            upload = false;
            // upload is already false here, so even without the selection page or its manager this
            // introduction does not send the local save over the one on the server.
            SelectSaveSheet* select = SelectSave.Get();
            if (MenuSheetManager* manager = _manager.Get(); select && manager) {
                select->SetSave(d);
                manager->AutoActivateSheet(select);
            }
        }
        Introduce(upload);
        Toast("Success!", false);
        if (auto info = ServerAnswers::Text(d, "info"); info && !info->empty()) Toast(*info, true);
    } else {
        // A refused change leaves a registered profile in place, so the player is still
        // introduced, but without an upload. IDs of 0 and below have nothing to introduce.
        if (profile.ID() > 0) Introduce(false);
        const std::string code = response.ErrorCode();
        if (auto refusal = ExplainProfileSaveRefusal(code, profile)) Toast(refusal->text, refusal->queue);
        else if (code == "errNoDeviceSlots") Toast("No free devices for that profile!", true);
        else {
            // An unknown code is shown as it is and the save is not written here. After a press of
            // SAVE the Saved() mark is still false, so leaving the page writes it.
            Toast(code, true);
            return;
        }
        ShowName();
    }
    WriteSave();
}

void ProfileSheet::IntroduceCallback(const APIResponse& response) {
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    const JsonValue& d = response.Dict();
    if (!response.IsResponseSuccess()) {
        const std::string code = response.ErrorCode();
        if (code == "errNoAccess") {
            Toast("Profile authentication failed, damaged local save!", true);
        } else if (code == "errNoProfile") {
            Toast("Profile does not exist!", true);
            // Registered again as a new profile; the company keeps its name.
            profile.SetID(-1);
            // Both ids are cleared before SaveProfile, which would otherwise put them into the
            // request. With ID -1 it sends neither name nor id, and its success leads back to
            // Introduce.
            profile.SetUniqueId(std::nullopt);
            SaveProfile(profile);
        } else {
            Toast("Unable to authenticate profile!", true);
        }
        return;
    }
    ServerAnswers::TakeIntroduction(d, *_local, profile);

    // The pointer form of any_cast gives null instead of throwing when the context holds no bool,
    // which counts as no upload.
    const bool* putsave = std::any_cast<bool>(&response.Context());
    APIManager* api = _api.Get();
    // Uploads only when Introduce was asked to and the savekey in the answer equals the profile's.
    // Otherwise the upload is skipped, and the items and vehicles below are still taken.
    if (putsave && *putsave && api && ServerAnswers::Text(d, "savekey") == profile.SaveKey()) {
        platform::Ref<ProfileSheet> self(this);
        // The request is built here, so it holds the local state from before the items and
        // vehicles of this answer are taken in.
        api->SendRequest("/putsave/", ServerRequests::PutSave(*_local, _data.Get(), api->Offset), [self](const APIResponse& r) {
            if (ProfileSheet* s = self.Get()) s->OnSendSave(r);
        });
    }

    GameDataProperties* catalogue = _data.Get();
    const bool activeChanged = ServerAnswers::TakeItems(d, *_local, catalogue);
    const ServerAnswers::ListedVehicles listed = ServerAnswers::TakeVehicles(d, *_local, catalogue);
    GarageSheet* garage = Garage.Get();
    // The server lists vehicles but not the current one, so the player moves to the first listed,
    // together with its job count. With an empty list the current vehicle stays.
    if (listed.first && !listed.current) {
        _local->VehicleID = *listed.first;
        _local->Jobs = listed.firstJobs;
        if (garage) garage->SpawnVehicle(*listed.first);
        WriteSave();
    } else if (activeChanged) {
        // The truck stays the same and only its active items changed, so its properties are
        // refreshed without spawning it again.
        if (garage) garage->ResetProperties();
        WriteSave();
    }
}

void ProfileSheet::OnSendSave(const APIResponse& response) { Toast(UploadAnswerText(response), true); }
