/*
 * Settles the choice between the server's save held in _save and the one on this device. One way
 * loads _save into the local player, stores it and applies it to sound, quality and garage; the
 * other uploads the local save and waits for an answer or a time limit. _sending and _noReply are
 * shared by the upload's start, its answer and its timeout, and StopSending clears them together.
 */
#include "ui/SelectSaveSheet.h"

#include "data/APIManager.h"
#include "data/LocalPlayer.h"
#include "data/QualityLevels.h"
#include "data/ServerAnswers.h"
#include "data/ServerRequests.h"
#include "scene/PlayerSettings.h"
#include "ui/GarageSheet.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheetManager.h"
#include "ui/ProfileSheet.h"

void SelectSaveSheet::ActivateSheet() {
    MenuSheet::ActivateSheet();
    MenuSheetManager* manager = _manager.Get();
    if (KVNotification* bar = manager ? manager->Notification.Get() : nullptr) bar->CancelActiveMessage(true);
}

void SelectSaveSheet::DeactivateSheet() {
    StopSending();
    MenuSheet::DeactivateSheet();
}

void SelectSaveSheet::OnNextButton() {
    if (!_local || Busy()) return;
    APIManager* api = _api.Get();
    // A failed load returns before WriteSave, so the stored save is not overwritten and the sheet
    // stays open for another choice.
    if (!_local->LoadServerSave(_save, _data.Get(), api ? api->Offset : "")) {
        Toast("Unable to load server save game!", false);
        return;
    }
    WriteSave();
    Toast("Server save game loaded!", false);
    // The loaded options and truck take effect at once.
    PlayerSettings::ApplyVolumes(*_local);
    ApplyQualityLevel(_local->GameQuality);
    if (GarageSheet* garage = Garage.Get()) {
        garage->SpawnVehicle(_local->VehicleID);
        garage->ResetProperties();
    }
    MenuSheet::OnNextButton();
}

void SelectSaveSheet::OnPrevButton() {
    APIManager* api = _api.Get();
    if (_sending || !_local || !api || Busy()) return;
    _sending = true;
    _local->ActiveProfile().SetSaveKey(ServerAnswers::Text(_save, "savekey"));
    // The answer or the timer may come after the sheet is gone, so both callbacks go through a Ref
    // and test it.
    platform::Ref<SelectSaveSheet> self(this);
    api->SendRequest("/putsave/", ServerRequests::PutSave(*_local, _data.Get(), api->Offset),
                     [self](const APIResponse& r) {
                         if (SelectSaveSheet* s = self.Get()) s->OnSendSave(r);
                     });
    _noReply = AfterRealTime(kNoReplySeconds, [self] {
        SelectSaveSheet* s = self.Get();
        // An answer or leaving the sheet clears _sending, so a timer that still fires does
        // nothing.
        if (!s || !s->_sending) return;
        // This device's save stands; only the upload did not happen.
        s->StopSending();
        s->Toast("The server did not answer.", true);
        s->BackToProfile();
    });
}

void SelectSaveSheet::OnSendSave(const APIResponse& response) {
    StopSending();
    if (!response.IsResponseSuccess()) {
        Toast(ProfileSheet::UploadAnswerText(response), true);
        return;
    }
    WriteSave();
    Toast("Saved to server!", true);
    BackToProfile();
}

void SelectSaveSheet::StopSending() {
    _sending = false;
    _noReply.Cancel();
}

void SelectSaveSheet::BackToProfile() {
    if (MenuSheetManager* manager = _manager.Get(); manager && PrevSheet) manager->AutoActivateSheet(PrevSheet.Get());
}
