#pragma once
#include <cstdint>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

class WelcomeSheet;
namespace platform {
class UiLabel;
class UiSlider;
}  // namespace platform

// The fuel dialog: a slider chooses how full the tank will be; the litres to add and their price
// show under it. Pay buys them for funds, the advert choice fills them for free, Cancel closes.
// In the menu (WelcomeSheet set) the welcome sheet does the purchase; in a drive the dialog
// stores the fuel and the driving-scene manager fills the truck. Left and Right move the slider.
class BuyFuelUI : public ModalDialog {
public:
    static constexpr float kSliderKeyStep = 0.05f;

    platform::Ref<platform::UiLabel> Liters;
    platform::Ref<platform::UiLabel> Price;
    platform::Ref<platform::UiSlider> Tank;
    platform::Ref<platform::UiLabel> PayAdsLbl;
    platform::Ref<WelcomeSheet> welcomesheet_;

    // The driving scene's form: pay gets (price, litres) boxed as a float and an int, the advert
    // choice the boxed int litres.
    void Show(float tankCapacity, float currentAmount, float fuelPrice, int32_t adValue, bool ads,
              KVTools::CallbackArg buyMoneyCallback, KVTools::CallbackArg buyAdsCallback, KVTools::Callback cancelCallback);
    // The menu's form; the callbacks stay as they were.
    void Show(float tankCapacity, float currentAmount, float fuelPrice, int32_t adValue, bool ads);

    void OnBuyMoney();
    void OnBuyAds();
    void OnBuyCancel();
    void OnFuelAmountChanged();
    void SetAdsValues();

    // Litres the slider adds to the tank.
    float LitresToAdd() const;
    // A number as the dialog writes it: two decimals at most, halves to even, no trailing zeros.
    static std::string Amount(float value);

protected:
    void OnArrowKey(int dx, int dy) override;

private:
    void ShowAmounts();

    float _tankCapacity = 0;
    float _currentAmount = 0;
    float _fuelPrice = 1;
    int32_t _adValue = 0;
    bool _adValuesActive = false;
    KVTools::CallbackArg _onBuyCallback;
    KVTools::CallbackArg _onAdsCallback;
    KVTools::Callback _onCancelCallback;
};
