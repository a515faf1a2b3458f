/*
 * Fills and opens the GPS menu, then passes the player's choice to the game manager. Show has two
 * layouts: with a job it labels the job button from the key-value store, without one it fills the
 * pick-up buttons and puts each route on the button's Tag, where OnNavigatePU reads it again. Show
 * also switches the vehicle camera off, stops time and pauses audio. The navigation methods set
 * their target first and then end in OnCancel, which closes the dialog and gives the camera back;
 * OnClosed restarts time and audio.
 */
#include "ui/SimpleGPSUI.h"

#include "ZR/ZRRouteData.h"
#include "data/Job.h"
#include "platform/audio/Audio.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "scene/BVKGameManager.h"
#include "scene/GameManager.h"
#include "scene/Tag.h"
#include "ui/CompanyLogos.h"
#include "vehicle/VehicleInputManager.h"

using RouteEntry = std::shared_ptr<ZRRouteData>;

namespace {

void ShowLogo(platform::UiSprite* logo, const std::string& sprite) {
    if (logo) logo->SetSpriteName(sprite);
}

}  // namespace

BVKGameManager* SimpleGPSUI::CGM() {
    // Looked up on first use and again whenever the Ref is empty; the cast gives null when the
    // running manager is of another type, and callers test for that.
    if (!_cgm) _cgm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    return _cgm.Get();
}

void SimpleGPSUI::CameraBehaviour(bool enabled) {
    BVKGameManager* cgm = CGM();
    platform::SceneObject* vehicle = cgm ? cgm->LocalVehicle() : nullptr;
    auto* vim = vehicle ? vehicle->GetComponent<VehicleInputManager>() : nullptr;
    if (platform::Component* camera = vim ? vim->CameraScript() : nullptr) camera->SetEnabled(enabled);
}

void SimpleGPSUI::Show(const std::shared_ptr<Job>& j, const std::vector<RouteEntry>& ard,
                       const std::vector<std::string>& names, const std::vector<std::string>& icons) {
    platform::KeyValueStore* store = platform::KeyValueStore::Current();
    // Icon and name are stored as a pair and only when both are filled, so a job without them
    // leaves the last stored pair to be read below.
    if (j && store && !j->DestinationCompanyIcon().empty() && !j->DestinationCompany().empty()) {
        store->SetString(kIconKey, j->DestinationCompanyIcon());
        store->SetString(kCompanyKey, j->DestinationCompany());
    }
    _job = j;
    CameraBehaviour(false);

    KeyButtons.clear();
    if (platform::SceneObject* o = HasJobBtn.Get()) o->SetActive(j != nullptr);
    if (j) {
        if (platform::SceneObject* o = NoJobBtn.Get()) o->SetActive(false);
        // Read back: a job restored after a scene change has no company of its own.
        ShowLogo(JobButton.logo.Get(), store ? store->GetString(kIconKey) : "");
        if (platform::UiLabel* label = JobButton.label.Get()) label->SetText(store ? store->GetString(kCompanyKey) : "");
        KeyButtons.push_back(JobButton.button);
    } else {
        if (platform::SceneObject* o = NoJobBtn.Get()) o->SetActive(!ard.empty());
        for (size_t i = 0; i < PUs.size(); ++i) {
            RouteButton& pu = PUs[i];
            // With one route in ard the second button gets null here: it is blanked, disabled and
            // kept out of KeyButtons.
            const RouteEntry route = i < ard.size() ? ard[i] : nullptr;
            if (route) {
                ShowLogo(pu.logo.Get(), i < icons.size() ? icons[i] : CompanyLogos::kNoLogo);
                const std::string name = i < names.size() ? names[i] : "";
                // Each step between two path points counts as 6 km: a path of 5 points has 4
                // steps, 5 * 6 - 6 = 24 km.
                if (platform::UiLabel* label = pu.label.Get())
                    label->SetText(name + ", " + std::to_string(static_cast<int32_t>(route->path.size()) * 6 - 6) + "km");
                KeyButtons.push_back(pu.button);
            } else {
                ShowLogo(pu.logo.Get(), CompanyLogos::kNoLogo);
                if (platform::UiLabel* label = pu.label.Get()) label->SetText("");
            }
            // OnNavigatePU casts back to exactly RouteEntry, so the stored type must stay the same
            // shared_ptr; an empty any makes that cast give nullptr.
            if (Tag* tag = pu.tag.Get()) tag->ObjectValue = route ? std::any(route) : std::any();
            if (platform::UiButton* b = pu.button.Get()) b->SetInteractable(route != nullptr);
        }
    }
    KeyButtons.push_back(FuelButton);
    KeyButtons.push_back(CancelBtn);
    CancelButton = CancelBtn;

    Open();
    platform::FrameTime::SetScale(0);
    if (platform::Audio* audio = platform::Audio::Current()) audio->SetPaused(true);
}

void SimpleGPSUI::OnNavigateJob() {
    if (Done()) return;
    if (BVKGameManager* cgm = CGM()) cgm->OnNavigateToJob();
    OnCancel();
}

void SimpleGPSUI::OnNavigateFuel() {
    if (Done()) return;
    if (BVKGameManager* cgm = CGM()) cgm->OnNavigateToFuel();
    OnCancel();
}

void SimpleGPSUI::OnNavigatePU(int button) {
    if (Done() || button < 0 || button >= static_cast<int>(PUs.size())) return;
    Tag* tag = PUs[static_cast<size_t>(button)].tag.Get();
    const auto* route = tag ? std::any_cast<RouteEntry>(&tag->ObjectValue) : nullptr;
    if (BVKGameManager* cgm = CGM()) cgm->OnNavigateToPU(route ? *route : nullptr);
    OnCancel();
}

void SimpleGPSUI::OnCancel() {
    if (!Close()) return;
    CameraBehaviour(true);
}

void SimpleGPSUI::OnClosed() {
    platform::FrameTime::SetScale(1);
    if (platform::Audio* audio = platform::Audio::Current()) audio->SetPaused(false);
}
