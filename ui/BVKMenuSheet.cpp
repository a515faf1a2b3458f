/*
 * Runs the funds display, the camera and the moves between pages for sheets that show funds. The
 * next and back buttons ask the manager for a switch and touch flights or the return page only
 * once it is accepted. A return page is entered with its snap flag set, which its own
 * ActivateSheet consumes to put the camera back at once. The advert methods change the local
 * player's funds and then refresh the label.
 */
#include "ui/BVKMenuSheet.h"

#include <algorithm>

#include "data/APIManager.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/PathAnimator.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/UiLabel.h"
#include "scene/Sheet_913_manager.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheetManager.h"
#include "ui/WelcomeSheet.h"

void BVKMenuSheet::ActivateSheet() {
    MenuSheet::ActivateSheet();
    if (!WelcomeSheet::gbFirstTime) UpdateFunds();
    // The flag serves one activation only. With a back path the camera is placed by seeking that
    // path, its time held within 0 to 1; without one the pose from SaveCamera is used.
    if (_snapcamera) {
        _snapcamera = false;
        if (platform::PathAnimator* back = PrevAnim.Get()) back->Seek(std::clamp(back->PathTime(), 0.0f, 1.0f));
        else RestoreCamera();
    }
    if (platform::SceneObject* locked = Locked.Get()) locked->SetActive(false);
}

void BVKMenuSheet::UpdateFunds() {
    platform::UiLabel* label = Funds.Get();
    if (!label || !_local) return;
    label->SetText(std::to_string(_local->Funds()));
    if (auto* pulse = label->Object()->GetComponent<platform::ScaleTween>()) {
        // Rewound first, so a second update during a running pulse starts it over.
        pulse->ResetToStart();
        pulse->PlayForward();
    }
}

void BVKMenuSheet::SaveCamera() {
    if (platform::Camera* camera = platform::Camera::Main()) {
        _campos = camera->GetTransform().Position();
        _camrot = camera->GetTransform().Rotation();
    }
}

void BVKMenuSheet::RestoreCamera() {
    if (platform::Camera* camera = platform::Camera::Main())
        camera->GetTransform().SetPositionAndRotation(_campos, _camrot);
}

void BVKMenuSheet::OnNextButton() {
    MenuSheetManager* manager = _manager.Get();
    MenuSheet* next = NextSheet.Get();
    if (!manager || !next) return;
    platform::PathAnimator* flight = NextAnim.Get();
    if (!flight) {
        manager->ActivateSheet(next, false, TransitionTime);
        return;
    }
    // The switch lasts as long as the flight, so page and camera arrive together. A refused switch
    // leaves the camera where it is.
    if (manager->ActivateSheet(next, false, flight->Duration())) {
        flight->SetMode(ReverseNextAnim ? platform::PathAnimator::Mode::Reverse : platform::PathAnimator::Mode::Forward);
        flight->Play();
    }
}

void BVKMenuSheet::OnPrevButton() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager) return;
    if (BVKMenuSheet* back = _returnSheet.Get()) {
        // Set before the switch, since the page reads it while being activated. On refusal it is
        // taken back, or a later ordinary visit would snap the camera; the return page is then
        // kept for another press.
        back->SetSnapCamera(true);
        if (manager->ActivateSheet(back, true, 0)) _returnSheet.Reset();
        else back->SetSnapCamera(false);
        return;
    }
    MenuSheet* prev = PrevSheet.Get();
    if (!prev) return;
    platform::PathAnimator* path = PrevAnim_.Get();
    if (!path) {
        manager->ActivateSheet(prev, false, TransitionTime);
        return;
    }
    // The flight back starts only with an accepted switch.
    if (manager->ActivateSheet(prev, false, path->PathTime())) Sheet_913_manager::RequestBack();
}

void BVKMenuSheet::GetRewardBonus() {
    if (!_local) return;
    _local->AdConf += 1;
    // Credited locally without a request: funds of 1200 become 1700.
    _local->SetFunds(_local->Funds() + kAdBonus);
    UpdateFunds();
}

void BVKMenuSheet::DoBuyAd() {
    APIManager* api = _api.Get();
    if (!api || !_local) return;
    platform::JsonValue request = platform::JsonValue::MakeDict();
    request.Set("id", _local->ActiveProfile().ID());
    request.Set("token", _local->Token.value_or(""));
    // The answer may come after this page is gone, so the handler holds a weak handle and then
    // does nothing.
    platform::Ref<BVKMenuSheet> self(this);
    api->SendRequest("/ad/", request, [self](const APIResponse& r) {
        if (BVKMenuSheet* s = self.Get()) s->OnBuyAdCompleted(r);
    });
}

void BVKMenuSheet::OnBuyAdCompleted(const APIResponse& response) {
    // Only a successful answer that carries the funds changes them.
    if (!_local || !response.IsResponseSuccess() || !response.Dict().Has("funds")) return;
    int32_t funds = KVTools::GetDictInt("funds", response.Dict());
    // The answer carries the new total, not the gain, so the difference is taken before SetFunds
    // overwrites the old value: 1500 against 1000 reads "500 added!".
    Toast(std::to_string(funds - _local->Funds()) + " added!", true);
    _local->SetFunds(funds);
    if (response.Dict().Has("token")) _local->Token = KVTools::GetDictString("token", response.Dict());
    UpdateFunds();
}
