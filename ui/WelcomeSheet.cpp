/*
 * Runs the main menu page: it shows funds and fuel, opens the other sheets, sells fuel and talks
 * to the game server. At the first fade-in an unsaved profile goes through SaveProfile, whose
 * callback ends in Introduce; a saved one is introduced directly. The answer to the introduction
 * updates the player and the trucks, and asks for the server's save when its key differs from the
 * profile's. Requests with an answer handler here go out through Send. The methods share _local
 * for the player and _data for the catalogue, and WriteSave stores what they change.
 */
#include "ui/WelcomeSheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/APIManager.h"
#include "data/EngineProperties.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/ServerAnswers.h"
#include "data/ServerRequests.h"
#include "data/VehicleProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/paths/PathAnimator.h"
#include "platform/ui/UiAudio.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "publisher/StaticInterop.h"
#include "scene/BVKGameManager.h"
#include "scene/BVKGlobals.h"
#include "scene/Sheet_913_manager.h"
#include "scene/WorldScene.h"
#include "ui/GarageSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/MessageManager.h"
#include "ui/ProfileSaveRefusal.h"
#include "ui/RateUI.h"

using platform::JsonValue;

namespace {
const platform::Color kFuelGood = platform::Color::White();
const platform::Color kFuelLow{1.0f, 0.85f, 0.15f, 1};
const platform::Color kFuelCritical{1.0f, 0.25f, 0.2f, 1};

float PathTime(const platform::Ref<platform::PathAnimator>& path) { return path ? path->PathTime() : 0; }
}  // namespace

VehicleProperties* WelcomeSheet::CurrentVehicle() const {
    GameDataProperties* catalogue = _data.Get();
    return catalogue && _local ? catalogue->GetVehicle(_local->VehicleID) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Page

void WelcomeSheet::ActivateSheet() {
    UpdateFunds();
    BVKMenuSheet::ActivateSheet();
    // OnBuyFuel has nothing to open without a ShowFuelDialog handler, so the button is hidden when
    // none is set.
    if (platform::UiButton* refill = FuelBtn.Get()) refill->Object()->SetActive(static_cast<bool>(ShowFuelDialog));
    UpdateFuelUI(CurrentVehicle());
}

void WelcomeSheet::OnFadeInCompleted() {
    BVKMenuSheet::OnFadeInCompleted();
    if (!_local) return;
    // The flag is cleared before a request goes out, so the first-time path runs once. Later
    // fade-ins introduce the player again only while not online.
    if (gbFirstTime) {
        gbFirstTime = false;
        if (!_local->ActiveProfile().Saved()) {
            SaveProfile(_local->ActiveProfile());
            // SaveProfileCallback calls Introduce itself; going on here would introduce the
            // profile twice.
            return;
        }
        Introduce();
    } else if (!_local->Online()) {
        Introduce();
    }
}

int WelcomeSheet::FuelPercent(float fuel, float tank) {
    // Written as a negation so that a NaN tank is caught along with zero and negative ones. A
    // vehicle without an engine comes in with a tank of 0 and shows 0 percent.
    if (!(tank > 0) || !std::isfinite(fuel)) return 0;
    double percent = std::nearbyint(static_cast<double>(fuel) * 100.0 / tank);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void WelcomeSheet::UpdateFuelUI(VehicleProperties* vehicle) {
    if (!vehicle) return;
    EngineProperties* engine = vehicle->GetEngine();
    int percent = FuelPercent(static_cast<float>(vehicle->Fuel()), engine ? engine->Tank : 0);
    // Both limits are exclusive and work on the rounded percentage: 90 litres in a tank of 360 is
    // 25 percent and already critical, 26 to 50 is low, and 51 and above is good.
    const platform::Color& colour = percent > 50 ? kFuelGood : percent > 25 ? kFuelLow : kFuelCritical;
    if (platform::UiLabel* label = FuelLevel.Get()) {
        label->SetText(std::to_string(percent) + "%");
        label->SetColor(colour);
    }
    if (platform::UiButton* button = FuelBtn.Get()) button->SetNormalColor(colour);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void WelcomeSheet::OnGarage() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager || !Garage) return;
    // The camera flies only when the switch is accepted.
    if (manager->ActivateSheet(Garage.Get(), false, PathTime(GarageAnim_))) Sheet_913_manager::RequestSheet(Sheet::Garage);
}

void WelcomeSheet::OnProfileChange() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager || !ProfileSheet) return;
    if (manager->ActivateSheet(ProfileSheet.Get(), false, PathTime(ProfileAnim_)))
        Sheet_913_manager::RequestSheet(Sheet::Company);
}

void WelcomeSheet::OnOptions() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager || !OptionsSheet) return;
    if (manager->ActivateSheet(OptionsSheet.Get(), false, 0)) Sheet_913_manager::RequestSheet(Sheet::Option);
}

void WelcomeSheet::OnExitGame() {
    if (MenuSheetManager* manager = _manager.Get(); manager && ExitGame) manager->ActivateSheet(ExitGame.Get(), false, 0);
}

void WelcomeSheet::StartPlayGame() {
    MenuSheetManager* manager = _manager.Get();
    if (!manager || !_local || Busy()) return;
    // Without a finished job the player is sent to the Controls sheet instead of into the world.
    if (_local->Jobs == 0) {
        if (Controls) manager->ActivateSheet(Controls.Get(), true, 0);
        return;
    }
    if (!Loadlevel) return;
    platform::UiAudio::Play(StartEngine, kStartEngineVolume);
    // Set before the Loadlevel sheet is activated, so the scene name is in place when that sheet
    // starts.
    BVKGlobals::NextLevelName = kWorldSceneName;
    manager->ActivateSheet(Loadlevel.Get(), false, 0);
}

// ---------------------------------------------------------------------------------------------
// Fuel

void WelcomeSheet::OnBuyFuel() {
    VehicleProperties* vehicle = CurrentVehicle();
    EngineProperties* engine = vehicle ? vehicle->GetEngine() : nullptr;
    if (Busy() || !engine || !_local || !ShowFuelDialog) return;
    // Only opens the dialog with the tank, the current fuel and the prices. Fuel and funds change
    // later, in OnBuyFuelCallback or OnAdFuelCallback.
    ShowFuelDialog(engine->Tank, static_cast<float>(vehicle->Fuel()), _local->FuelPrice, _local->AdValue);
}

void WelcomeSheet::OnBuyFuelCallback(float litres, float tankCapacity, float fuelPrice) {
    platform::Log::Info("engine_Tank= =" + std::to_string(litres) + "  :  ehicle_Fuel" + std::to_string(tankCapacity));
    VehicleProperties* vehicle = CurrentVehicle();
    EngineProperties* engine = vehicle ? vehicle->GetEngine() : nullptr;
    // The vehicle and engine are looked up afresh, not carried over from OnBuyFuel, and a NaN,
    // infinite, zero or negative amount ends here before money is touched.
    if (!vehicle || !engine || !_local || !std::isfinite(litres) || litres <= 0) return;
    // Only whole litres are sold: 40.9 becomes 40. At a price of 1.5 that is 60, which is then
    // multiplied by kFuelPriceMarkup.
    int32_t amount = static_cast<int32_t>(litres);
    float cost = static_cast<float>(amount) * fuelPrice * kFuelPriceMarkup;
    if (!std::isfinite(cost)) return;
    if (cost > static_cast<float>(_local->Funds())) {
        // Said, as in a drive: the dialog shows the litres' price before the station's markup.
        Toast(BVKGameManager::kNotEnoughMoneyText, true);
        return;
    }
    // The fraction of the cost is dropped, so 75.9 takes 75 from the funds; the max keeps the
    // balance from going below zero.
    _local->SetFunds(std::max(0, _local->Funds() - static_cast<int32_t>(cost)));
    // Capped at the tank: 380 litres plus 40 in a tank of 400 ends at 400.
    vehicle->SetFuel(std::min(static_cast<float>(vehicle->Fuel() + amount), engine->Tank));
    Toast("Fuel added!", true);
    UpdateFuelUI(vehicle);
    UpdateFunds();
    WriteSave();
}

// Adds fuel without touching the funds, so unlike OnBuyFuelCallback it makes no price check. The
// tank limit is the same.
void WelcomeSheet::OnAdFuelCallback(int32_t litres) {
    VehicleProperties* vehicle = CurrentVehicle();
    EngineProperties* engine = vehicle ? vehicle->GetEngine() : nullptr;
    if (!vehicle || !engine || litres <= 0) return;
    vehicle->SetFuel(std::min(static_cast<float>(vehicle->Fuel()) + static_cast<float>(litres), engine->Tank));
    Toast("Fuel added!", true);
    UpdateFuelUI(vehicle);
    WriteSave();
}

// ---------------------------------------------------------------------------------------------
// Game server: requests

void WelcomeSheet::Send(APIManager& api, const char* url, const platform::JsonValue& request,
                        void (WelcomeSheet::*handler)(const APIResponse&)) {
    // The answer may arrive after the sheet is gone; the Ref is then empty and the handler is not
    // called.
    platform::Ref<WelcomeSheet> self(this);
    api.SendRequest(url, request, [self, handler](const APIResponse& r) {
        if (WelcomeSheet* s = self.Get()) (s->*handler)(r);
    });
}

void WelcomeSheet::Introduce() {
    APIManager* api = _api.Get();
    if (!api || !_local) return;
    APIManager::ResetDux();
    Send(*api, "/introduce/", ServerRequests::Introduce(_local->ActiveProfile()), &WelcomeSheet::IntroduceCallback);
}

// Serves both a new profile and a known one. The answer goes to SaveProfileCallback, which
// introduces the profile afterwards.
void WelcomeSheet::SaveProfile(Profile& profile) {
    APIManager* api = _api.Get();
    if (!api) return;
    JsonValue request = JsonValue::MakeDict();
    if (auto unique = profile.UniqueId(); unique && !unique->empty()) request.Set("uniqueid", *unique);
    request.Set("description", KVTools::GetDeviceDescription());
    request.Set("device", "");
    // A negative ID stands for a profile not yet registered, and its request carries neither name
    // nor id. IntroduceCallback sets -1 to get exactly this form.
    if (profile.ID() >= 0) {
        request.Set("name", profile.Name().value_or(""));
        request.Set("id", profile.ID());
    }
    Send(*api, "/save/", request, &WelcomeSheet::SaveProfileCallback);
}

void WelcomeSheet::CheckServerSaveGame() {
    APIManager* api = _api.Get();
    if (!api || !_local) return;
    Profile& profile = _local->ActiveProfile();
    JsonValue request = JsonValue::MakeDict();
    request.Set("id", profile.ID());
    request.Set("device", "");
    // The profile's own key goes along, as an empty text when it has none yet.
    request.Set("savekey", profile.SaveKey().value_or(""));
    Send(*api, "/getsave/", request, &WelcomeSheet::GetSaveCallback);
}

// Only sends the request. Rated is set in RateCallback, so a request that fails leaves the player
// unrated.
void WelcomeSheet::OnRateOk() {
    APIManager* api = _api.Get();
    if (!api || !_local) return;
    JsonValue request = JsonValue::MakeDict();
    request.Set("id", _local->ActiveProfile().ID());
    request.Set("token", _local->Token.value_or(""));
    Send(*api, "/rate/", request, &WelcomeSheet::RateCallback);
}

// ---------------------------------------------------------------------------------------------
// Game server: answers. Only a success changes the player's state, and only by the members the
// answer holds.

void WelcomeSheet::ToastLines(const std::string& text) {
    // Two lines with a blank one between them give two toasts; an empty text gives none.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty()) Toast(line, true);
}

void WelcomeSheet::ShowConnectionFailed() {
    if (MessageManager* messages = MessageManager::Instance()) messages->AddMessage(kConnectionFailedText, "Info");
}

void WelcomeSheet::RefreshAfterServer() {
    UpdateFunds();
    UpdateFuelUI(CurrentVehicle());
}

// Handles the answer to Introduce. The order matters: the player and profile are updated first,
// then the items and trucks, then the garage, and the labels are refreshed last so that they show
// the final values.
void WelcomeSheet::IntroduceCallback(const APIResponse& response) {
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    const JsonValue& d = response.Dict();
    if (!response.IsResponseSuccess()) {
        const std::string code = response.ErrorCode();
        if (code == "errNoAccess" || code == "errNoProfile") {
            Toast(code == "errNoAccess" ? "Profile authentication failed, damaged local save!" : "Profile does not exist!",
                  true);
            // Registered again as a new profile; the company keeps its name.
            profile.SetID(-1);
            profile.SetUniqueId(std::nullopt);
            // The answer to this save ends in another introduction, so the re-registered profile
            // comes through this method again.
            SaveProfile(profile);
        } else if (code == "HTTP Error") {
            ShowConnectionFailed();
        } else {
            Toast("Unable to authenticate profile!", true);
        }
        return;
    }
    ServerAnswers::TakeIntroduction(d, *_local, profile);
    // An answer without a key asks for nothing. A profile without a key counts as different from
    // any key the server sends, so its save is requested.
    if (auto key = ServerAnswers::Text(d, "savekey"); key && key != profile.SaveKey()) CheckServerSaveGame();

    GameDataProperties* catalogue = _data.Get();
    const bool activeChanged = ServerAnswers::TakeItems(d, *_local, catalogue);
    const ServerAnswers::ListedVehicles listed = ServerAnswers::TakeVehicles(d, *_local, catalogue);
    if (listed.lastJobs) _local->Jobs = *listed.lastJobs;
    // The answer names a first truck but no current one, so the player is moved to the first. The
    // new truck has to be spawned; in the other branch the truck stays and resetting its
    // properties is enough.
    if (listed.first && !listed.current) {
        _local->VehicleID = *listed.first;
        if (GarageSheet* garage = Garage.Get()) garage->SpawnVehicle(*listed.first);
        WriteSave();
    } else if (activeChanged) {
        if (GarageSheet* garage = Garage.Get()) garage->ResetProperties();
        WriteSave();
    }
    // The server's own text, one toast per line, replaces the standard message.
    if (d.Has("info")) ToastLines(KVTools::GetDictString("info", d).value_or(""));
    else Toast("Connected to server!", true);
    RefreshAfterServer();

    // The rating is offered after an introduction that succeeded, and only until Rated is set. Its
    // first callback asks the server and leaves Rated to the answer.
    if (!_local->Rated && _local->Jobs >= kJobsBeforeRating)
        if (RateUI* rate = Rate.Get()) {
            platform::Ref<WelcomeSheet> self(this);
            rate->Show(
                _local->AdValue,
                [self] {
                    if (WelcomeSheet* s = self.Get()) s->OnRateOk();
                },
                [self] {
                    WelcomeSheet* s = self.Get();
                    if (!s || !s->_local) return;
                    // This callback involves no request, so the mark is set and stored at once and
                    // the question does not return.
                    s->_local->Rated = true;
                    s->WriteSave();
                });
        }
}

void WelcomeSheet::SaveProfileCallback(const APIResponse& response) {
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    const JsonValue& d = response.Dict();
    if (response.IsResponseSuccess()) {
        profile.SetSaved(true);
        ServerAnswers::TakeProfile(d, profile);
        WriteSave();
        Toast("Saved", false);
    } else {
        const std::string code = response.ErrorCode();
        // A code without an explanation is shown as it came from the server.
        if (auto refusal = ExplainProfileSaveRefusal(code, profile)) Toast(refusal->text, refusal->queue);
        else Toast(code, true);
    }
    // Reached after a success and after a refusal alike, which is why callers of SaveProfile do
    // not call Introduce themselves.
    Introduce();
}

void WelcomeSheet::GetSaveCallback(const APIResponse& response) {
    if (!_local) return;
    if (!response.IsResponseSuccess()) {
        // Other failures pass without a message, and in each case the local game stays as it is.
        if (response.ErrorCode() == "errNoAccess") Toast("Unable to access server save game", true);
        return;
    }
    const JsonValue& d = response.Dict();
    if (auto key = ServerAnswers::Text(d, "savekey")) _local->ActiveProfile().SetSaveKey(key);
    auto save = ServerAnswers::Text(d, "save");
    // A missing or empty save means there is nothing to load; the local game goes on without a
    // message.
    if (!save || save->empty()) return;
    APIManager* api = _api.Get();
    // On failure the method returns before WriteSave, so the stored save is not replaced.
    if (!_local->LoadServerSave(d, _data.Get(), api ? api->Offset : "")) {
        Toast("Unable to load server save game!", false);
        return;
    }
    WriteSave();
    Toast("Server save game loaded!", false);
    // The loaded save may name another truck, so the garage spawns it before the labels are
    // refreshed.
    if (GarageSheet* garage = Garage.Get()) garage->SpawnVehicle(_local->VehicleID);
    RefreshAfterServer();
}

void WelcomeSheet::RateCallback(const APIResponse& response) {
    if (!_local) return;
    if (response.IsResponseSuccess()) {
        StaticInterop::CallShowDetailStorePage();
        // The answer's figure is the whole balance, not an amount to add: a player with 500 and an
        // answer of 700 ends with 700. Without the member the funds stay unchanged.
        if (response.Dict().Has("funds")) _local->SetFunds(KVTools::GetDictInt("funds", response.Dict()));
        UpdateFunds();
    } else if (response.ErrorCode() != "errRated") {
        Toast(response.ErrorCode(), true);
        return;
    }
    _local->Rated = true;
    WriteSave();
}

void WelcomeSheet::OnInfoCompleted(const APIResponse& response) {
    if (!_local) return;
    if (!response.IsResponseSuccess()) {
        if (response.ErrorCode() == "HTTP Error") ShowConnectionFailed();
        else Toast(response.ErrorCode(), true);
        return;
    }
    // Makes the same choice as the first fade-in: a saved profile is introduced, an unsaved one is
    // saved first and introduced from that answer.
    if (_local->ActiveProfile().Saved()) Introduce();
    else SaveProfile(_local->ActiveProfile());
    // A missing member and an empty one are treated alike: both give the standard message.
    std::string data = KVTools::GetDictString("data", response.Dict()).value_or("");
    if (data.empty()) Toast("Connected to server!", true);
    else ToastLines(data);
}
