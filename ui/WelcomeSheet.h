#pragma once
#include <functional>
#include <memory>

#include "data/Profile.h"
#include "platform/core/Ref.h"
#include "ui/BVKMenuSheet.h"

namespace platform {
class AudioClip;
class UiButton;
}  // namespace platform
class APIManager;
class GarageSheet;
class RateUI;
class VehicleProperties;

// The hub of the menu: funds, the current truck's fuel with a refill, and the ways to the
// garage, the profile, the options, the exit and the drive (through the controls page until the
// first delivery). It also holds the menu's exchange with the game server; the answers are
// handled below although, with nothing sent, none arrives.
class WelcomeSheet : public BVKMenuSheet {
public:
    static constexpr float kStartEngineVolume = 0.5f;
    static constexpr int32_t kJobsBeforeRating = 5;
    static constexpr float kFuelPriceMarkup = 1.05f;
    static constexpr const char* kConnectionFailedText =
        "Connection to server failed!\nCheck your Internet connection, or try again later,\n\nBVK Team";

    // Owned here for the process: true until the first fade-in of this page, and while set the
    // funds pages don't refresh their label on activation.
    static inline bool gbFirstTime = true;

    platform::Ref<platform::UiLabel> FuelLevel;
    platform::Ref<platform::UiButton> FuelBtn;
    platform::Ref<MenuSheet> ProfileSheet;
    platform::Ref<platform::PathAnimator> ProfileAnim_;
    platform::Ref<MenuSheet> OptionsSheet;
    platform::Ref<GarageSheet> Garage;
    platform::Ref<platform::PathAnimator> GarageAnim_;
    platform::Ref<MenuSheet> Loadlevel;
    platform::Ref<MenuSheet> ExitGame;
    std::shared_ptr<platform::AudioClip> StartEngine;
    // Opens the fuel dialog in its menu form (tank capacity, fuel, fuel price, advert value);
    // the scene sets it. Without it the refill button is hidden.
    std::function<void(float, float, float, int32_t)> ShowFuelDialog;
    platform::Ref<RateUI> Rate;
    platform::Ref<MenuSheet> Controls;

    void ActivateSheet() override;
    void OnFadeInCompleted() override;

    // Buttons.
    void OnBuyFuel();
    void OnGarage();
    void OnProfileChange();
    void OnOptions();
    void OnExitGame();
    void OnStartGame() { StartPlayGame(); }
    void OnCancelFuelCallback() {}
    // The fuel dialog's pay and advert choices.
    void OnBuyFuelCallback(float litres, float tankCapacity, float fuelPrice);
    void OnAdFuelCallback(int32_t litres);

    void StartPlayGame();
    void UpdateFuelUI(VehicleProperties* vehicle);
    void Introduce();
    void SaveProfile(Profile& profile);
    void CheckServerSaveGame();
    void OnRateOk();

    // Answers of the game server.
    void IntroduceCallback(const APIResponse& response);
    void SaveProfileCallback(const APIResponse& response);
    void GetSaveCallback(const APIResponse& response);
    void RateCallback(const APIResponse& response);
    void OnInfoCompleted(const APIResponse& response);

    // Percentage of a tank, 0 to 100; 0 for an empty or missing tank.
    static int FuelPercent(float fuel, float tank);

private:
    // Hands a request to the request layer with one of the answer handlers above.
    void Send(APIManager& api, const char* url, const platform::JsonValue& request,
              void (WelcomeSheet::*handler)(const APIResponse&));
    VehicleProperties* CurrentVehicle() const;
    void ToastLines(const std::string& text);
    void ShowConnectionFailed();
    void RefreshAfterServer();
};
