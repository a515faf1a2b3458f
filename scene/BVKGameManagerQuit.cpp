// The driving-scene manager's HUD buttons, the drive's statistics, the pause panel, leaving the
// drive for the menu or the desktop with everything of the drive saved, and the game-server
// answers.
#include <cmath>
#include <memory>
#include <string>

#include "data/APIManager.h"
#include "data/APIResponse.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/Stats.h"
#include "data/VehicleProperties.h"
#include "platform/audio/Audio.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/GameMenuHelper.h"
#include "scene/HudButtonColors.h"
#include "scene/LevelLoaderScene.h"
#include "scene/PerformanceStats.h"
#include "ui/KVNotification.h"
#include "ui/MessageManager.h"
#include "ui/OverlayManager.h"
#include "ui/QuitConfirmUI.h"
#include "vehicle/VehicleInputManager.h"

namespace {

// Time and sound stand while the drive is paused.
void PauseDrive(bool paused) {
    // A scale of 0 halts scaled time. Pausing is not counted, so one call with false resumes the
    // drive however many pauses came before.
    platform::FrameTime::SetScale(paused ? 0.0f : 1.0f);
    if (platform::Audio* audio = platform::Audio::Current()) audio->SetPaused(paused);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HUD buttons

void BVKGameManager::ChangeCamera() {
    VehicleInputManager* vim = _vim.Get();
    if (!vim) return;
    int cam = vim->ChangeCamera();
    // The camera index starts at 0 while the label counts from 1, so camera 0 reads "1".
    if (_gmh)
        if (platform::UiLabel* name = _gmh->CameraName.Get()) name->SetText(std::to_string(cam + 1));
}

void BVKGameManager::ChangeHeadlights() {
    VehicleInputManager* vim = _vim.Get();
    if (!vim) return;
    bool on = vim->ChangeHeadlights();
    if (_gmh)
        if (platform::UiButton* button = _gmh->Headlights.Get())
            button->SetNormalColor(on ? HudButtonColors::kLightsOn : platform::Color::White());
}

void BVKGameManager::OnCruiseControl() {
    VehicleInputManager* vim = _vim.Get();
    if (!vim) return;
    // The vehicle keeps this callback and may call it later, so it holds a testable reference to
    // the manager. The button's colour follows what the callback reports, not the press itself.
    platform::Ref<BVKGameManager> self(this);
    vim->SetCruiseControl([self](const std::any& on) {
        if (BVKGameManager* m = self.Get()) m->CruiseCallaback(on);
    });
}

void BVKGameManager::CruiseCallaback(const std::any& on) {
    // Anything but a plain bool in the argument gives null, and the button then keeps its colour.
    const bool* value = std::any_cast<bool>(&on);
    if (!value || !_gmh) return;
    if (platform::UiButton* button = _gmh->CruiseControl.Get())
        button->SetNormalColor(*value ? HudButtonColors::kCruiseOn : platform::Color::White());
}

void BVKGameManager::ShowDriverCamera(bool show) {
    platform::UiLabel* name = _gmh ? _gmh->CameraName.Get() : nullptr;
    // The panel is reached by climbing from the label to its button and on to the button's parent,
    // so this relies on that nesting in the HUD; with a level missing, nothing is switched.
    platform::SceneObject* button = name ? name->Object()->Parent() : nullptr;
    if (platform::SceneObject* panel = button ? button->Parent() : nullptr) panel->SetActive(show);
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void BVKGameManager::ShowFrameRate() {
    PerformanceStats* meter = PerfStats();
    if (!meter) return;
    meter->ShowStats = BVKGlobals::ShowFPS;
    if (platform::UiLabel* label = meter->StatsLabel.Get()) label->Object()->SetActive(BVKGlobals::ShowFPS);
}

// ---------------------------------------------------------------------------------------------
// Statistics

::Stats& BVKGameManager::DriveStats() {
    // The record is added to the active profile on first use and shared by later calls, so a drive
    // adds one record however often this is asked.
    if (!_stats) {
        _stats = std::make_shared<::Stats>(Local().ActiveProfile().AddStats());
        _stats->SetVehicleId(Local().VehicleID);
    }
    return *_stats;
}

// ---------------------------------------------------------------------------------------------
// The pause panel

QuitConfirmUI* BVKGameManager::QuitPanel() const {
    // Null means either that the HUD has no panel object or that the object lacks the component.
    // Show and hide then fall back to switching the object itself.
    platform::SceneObject* panel = _gmh ? _gmh->QuitConfirm.Get() : nullptr;
    return panel ? panel->GetComponent<QuitConfirmUI>() : nullptr;
}

void BVKGameManager::ShowQuitConfirm() {
    // On the way out the panel has nothing more to offer.
    if (_leaving || QuitConfirmShowing()) return;
    if (QuitConfirmUI* panel = QuitPanel()) panel->Show();
    else if (platform::SceneObject* o = _gmh ? _gmh->QuitConfirm.Get() : nullptr) o->SetActive(true);
    PauseDrive(true);
}

void BVKGameManager::HideQuitConfirm() {
    if (QuitConfirmUI* panel = QuitPanel()) panel->Hide();
    else if (platform::SceneObject* o = _gmh ? _gmh->QuitConfirm.Get() : nullptr) o->SetActive(false);
}

void BVKGameManager::OnQuit_No() {
    SaveGame();
    // Hiding the panel does not restart time or sound, so the resume has to follow as its own
    // step.
    HideQuitConfirm();
    PauseDrive(false);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void BVKGameManager::SaveGame() {
    if (VehicleInputManager* vim = _vim.Get()) {
        Local().DriveCam = vim->ActiveCamera();
        const float level = vim->GetFuelLevel();
        GameDataProperties* catalogue = GameData();
        // The fuel level goes to the vehicle's catalogue entry if there is one. Otherwise the
        // profile keeps it as a whole number, cut and not rounded: 41.9 becomes 41.
        if (VehicleProperties* vp = catalogue ? catalogue->GetVehicle(Local().VehicleID) : nullptr) vp->SetFuel(level);
        else Local().Fuel = static_cast<int32_t>(std::trunc(level));
    }
    // Runs even without a vehicle. Everything above is assigned and not added, so saving several
    // times in one drive counts nothing twice.
    Local().Save(GameData());
}

void BVKGameManager::PersistDrive(bool withStatistics) {
    // Distance, fuel and mileage are added to running totals, so a second pass would count the
    // drive twice. Leaving through OnQuitApp and then reaching OnQuitting gets here twice.
    if (_persisted) return;
    _persisted = true;
    VehicleInputManager* vim = _vim.Get();
    ::Stats& stats = DriveStats();
    if (withStatistics) {
        // Rounded to the nearest whole number, so 89.6 is stored as 90.
        stats.SetPlayTime(static_cast<int32_t>(std::lround(platform::FrameTime::RealNow() - _gameStartTime)));
        // What this visit drove and burnt counts towards the reward of a job still in progress.
        if (vim) {
            Local().SetDistance_Use(Local().Distance_Use() + vim->TravelDistance());
            Local().SetFuel_Use(Local().Fuel_Use() + vim->GetFuelConsumed());
        }
    }
    if (vim) {
        GameDataProperties* catalogue = GameData();
        // Mileage grows by the drive's distance even when the statistics are left out: 1200 with a
        // drive of 35 becomes 1235.
        if (VehicleProperties* vp = catalogue ? catalogue->GetVehicle(Local().VehicleID) : nullptr)
            vp->SetMileage(vp->Mileage() + stats.Distance());
    }
    // Comes last so that the totals changed above are part of what is written.
    SaveGame();
}

bool BVKGameManager::PersistCurrentDrive() {
    auto* drive = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    // False tells the caller that the current manager is not a driving scene's. True is also
    // returned when the drive had been persisted before.
    if (!drive) return false;
    drive->PersistDrive();
    return true;
}

void BVKGameManager::OnQuitToMenu(bool isEnd) {
    if (_leaving) return;
    // Never cleared again here, so a second press, or a quit to the desktop during the fade, is
    // ignored.
    _leaving = true;
    // A drive that ended leaves out the play time and the job's distance and fuel; mileage and the
    // save still happen.
    PersistDrive(!isEnd);
    Local().LoadAdOnLevelLoad = true;
    HideQuitConfirm();
    // Time scale and sound are set for the whole process, not for this scene, so they are restored
    // before it is left.
    PauseDrive(false);
    platform::Ref<BVKGameManager> self(this);
    OverlayManager* overlay = OverlayManager::Instance();
    // A fade already running refuses ours; the player must still get to the menu.
    if (!overlay || !overlay->DoFadeOut([self] {
            if (BVKGameManager* m = self.Get()) m->StartLevelLoad();
        }))
        StartLevelLoad();
}

void BVKGameManager::StartLevelLoad() {
    // Saved again with what the truck did while the screen went black.
    SaveGame();
    // Must be set before the load, because the loader scene takes its target from this name.
    BVKGlobals::NextLevelName = "menu";
    platform::Runtime::Current().Scenes().Load(kLevelLoaderSceneName);
}

void BVKGameManager::OnQuitApp() {
    platform::Log::Info("Quit");
    if (_leaving) return;
    _leaving = true;
    HideQuitConfirm();
    PersistDrive();
    OverlayManager* overlay = OverlayManager::Instance();
    // Captures nothing, so it stays valid even if the manager is gone when the overlay calls it.
    // With no overlay, or one that refuses the cycle, it runs at once.
    auto quit = [] { platform::Runtime::Current().RequestQuit(); };
    if (!overlay || !overlay->DoCycle(quit, nullptr)) quit();
}

void BVKGameManager::OnQuitting() {
    // Does nothing after OnQuitApp or OnQuitToMenu, which have persisted already; it matters when
    // the application closes by another way.
    PersistDrive();
    platform::Log::Info("dwada++4135");
}

// ---------------------------------------------------------------------------------------------
// Game-server answers

APIManager* BVKGameManager::Api() {
    // Looked up on first use and then kept; while the component is absent, each call looks again.
    if (!_api) _api = Object()->GetComponent<APIManager>();
    return _api.Get();
}

void BVKGameManager::HandleResponseError(const APIResponse& r) {
    const std::string error = r.Error().value_or("");
    MessageManager* messages = MessageManager::Instance();
    // These three errors mean the session can't go on, so the message's callback drops the token
    // and returns to the menu.
    if (error == "errNoProfile" || error == "errNoProfileLoaded" || error == "errToken") {
        platform::Ref<BVKGameManager> self(this);
        if (messages)
            messages->AddMessage(kSessionExpiredText, "Error", [self] {
                if (BVKGameManager* m = self.Get()) m->RestartGameCallback();
            });
    } else if (error == "HTTP Error") {
        if (messages) messages->AddMessage(kNoInternetText, "Error", nullptr, "Retry");
    } else if (Notification) {
        // Any other error is shown to the player as the server's own text.
        Notification->Add(error);
    }
}

void BVKGameManager::RestartGameCallback() {
    // Cleared before leaving, so the saves made on the way to the menu no longer hold the old
    // token.
    Local().Token = std::string();
    OnQuitToMenu(false);
}

void BVKGameManager::OnAdCompleted(const APIResponse& r) {
    if (!r.IsResponseSuccess()) {
        HandleResponseError(r);
        return;
    }
    // An answer without a token leaves the current one in use.
    if (r.Token()) Local().Token = r.Token();
    // The advert paid for the help: the same tow or refuel as paid help.
    OnPayCompleted();
}

void BVKGameManager::OnPayCompleted(const APIResponse& r) {
    if (!r.IsResponseSuccess()) {
        // Lack of money gets its own text here and never reaches the general handler, which would
        // show the bare error code.
        if (r.Error() == "errNoFunds") {
            if (Notification) Notification->Add(kNotEnoughMoneyText);
        } else {
            HandleResponseError(r);
        }
        return;
    }
    if (r.Token()) Local().Token = r.Token();
    OnPayCompleted();
}

void BVKGameManager::OnRewardAdCompleted(const APIResponse& r) {
    if (!r.IsResponseSuccess()) {
        HandleResponseError(r);
        return;
    }
    // Only the token is taken over; unlike OnAdCompleted, this starts no tow or refuel.
    if (r.Token()) Local().Token = r.Token();
}
