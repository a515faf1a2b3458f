/*
 * Lets the player choose a fill level on a slider and settles it by funds, advert or cancel. Show
 * stores tank, amount and price, and everything shown or bought is worked out from these and the
 * slider's position. Paying and the advert choice go either to the welcome sheet or, without one,
 * straight to LocalPlayer, the key-value store and the callbacks. Both start by testing Done, so a
 * dialog already settled takes no second purchase.
 */
#include "ui/BuyFuelUI.h"

#include <cmath>
#include <cstdio>

#include "data/LocalPlayer.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "ui/WelcomeSheet.h"

namespace {
// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t WholeLitres(float litres) { return static_cast<int32_t>(std::nearbyint(litres)); }
}  // namespace

// Two decimals are printed and then trimmed: 12.50 becomes "12.5" and 3.00 becomes "3". The
// trimming stops at the point, so 100.00 keeps its zeros and reads "100". A tiny negative such as
// -0.001 would end as "-0" and is turned into "0".
std::string BuyFuelUI::Amount(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::nearbyint(static_cast<double>(value) * 100) / 100);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void BuyFuelUI::Show(float tankCapacity, float currentAmount, float fuelPrice, int32_t adValue, bool ads,
                     KVTools::CallbackArg buyMoneyCallback, KVTools::CallbackArg buyAdsCallback,
                     KVTools::Callback cancelCallback) {
    _onBuyCallback = std::move(buyMoneyCallback);
    _onAdsCallback = std::move(buyAdsCallback);
    _onCancelCallback = std::move(cancelCallback);
    Show(tankCapacity, currentAmount, fuelPrice, adValue, ads);
}

void BuyFuelUI::Show(float tankCapacity, float currentAmount, float fuelPrice, int32_t adValue, bool /*ads*/) {
    _tankCapacity = tankCapacity;
    _currentAmount = currentAmount;
    _fuelPrice = fuelPrice;
    _adValue = adValue;
    _adValuesActive = false;
    // Opened before the check below, because OnBuyCancel runs the cancel callback only when Close
    // succeeds. The negated comparisons there also refuse a value that is not a number.
    Open();
    if (!(tankCapacity > 0) || !(fuelPrice > 0)) {
        // A tank of no size, or fuel for nothing, would divide by zero or give fuel away.
        platform::Log::Warning("Fuel dialog: a tank of " + Amount(tankCapacity) + " l at " + Amount(fuelPrice) +
                               " a litre is refused");
        OnBuyCancel();
        return;
    }
    if (platform::UiSlider* slider = Tank.Get()) slider->SetValue(currentAmount / tankCapacity);
    // Written after the slider is placed, so the labels start at zero whatever a slider handler
    // may have put there.
    if (Liters) Liters->SetText("0.00");
    if (Price) Price->SetText("$0.00");
    if (PayAdsLbl) PayAdsLbl->SetText("Free Fuel");
}

float BuyFuelUI::LitresToAdd() const {
    const float value = Tank ? Tank->Value() : 0;
    // The slider is a share of the whole tank, not of the free space: 0.75 of 200 litres with 50
    // in the tank adds 100. Without a slider the result is zero or below for a tank that is not
    // negative, and OnBuyMoney then buys nothing.
    return value * _tankCapacity - _currentAmount;
}

void BuyFuelUI::ShowAmounts() {
    const float litres = LitresToAdd();
    if (Liters) Liters->SetText(Amount(litres));
    if (Price) Price->SetText("$" + Amount(litres * _fuelPrice));
}

void BuyFuelUI::OnFuelAmountChanged() {
    // Moving the slider by hand ends the advert preset, so SetAdsValues can be used again.
    if (_adValuesActive) {
        _adValuesActive = false;
        if (PayAdsLbl) PayAdsLbl->SetText("Ad");
    }
    platform::UiSlider* slider = Tank.Get();
    if (!slider || !(_tankCapacity > 0)) return;
    // With 50 litres in a tank of 200 the slider can't stay below 0.25.
    if (slider->Value() * _tankCapacity < _currentAmount) {
        // The tank cannot be emptied here.
        slider->SetValue(_currentAmount / _tankCapacity);
        return;
    }
    ShowAmounts();
}

void BuyFuelUI::SetAdsValues() {
    if (_adValuesActive || !(_tankCapacity > 0) || !(_fuelPrice > 0)) return;
    // The advert's value is turned into litres at the current price: 100 at 2 a litre is 50
    // litres, which on top of 50 in a tank of 200 puts the slider at 0.5.
    if (platform::UiSlider* slider = Tank.Get())
        slider->SetValue((_currentAmount + static_cast<float>(_adValue) / _fuelPrice) / _tankCapacity);
    ShowAmounts();
    // Set only after the slider has moved. If that move runs OnFuelAmountChanged, the flag is
    // still false and the preset isn't cancelled at once.
    _adValuesActive = true;
    if (PayAdsLbl) PayAdsLbl->SetText("Add Fuel");
}

void BuyFuelUI::OnBuyMoney() {
    if (Done()) return;
    // Whole litres are charged: 12.4 on the slider is billed as 12, and at 1.5 a litre costs 18.
    // An amount that rounds to zero leaves the dialog open.
    const int32_t n = WholeLitres(LitresToAdd());
    if (n <= 0) return;
    if (WelcomeSheet* sheet = welcomesheet_.Get()) {
        sheet->OnBuyFuelCallback(static_cast<float>(n), _tankCapacity, _fuelPrice);
    } else {
        LocalPlayer& player = LocalPlayer::Instance();
        const float price = _fuelPrice * static_cast<float>(n);
        // Affordable when the funds cover the price.
        if (static_cast<float>(player.Funds()) >= std::trunc(price)) {
            player.Fuel = static_cast<int32_t>(std::trunc((Tank ? Tank->Value() : 0) * _tankCapacity));
            if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Fuel", player.Fuel);
            _currentAmount = static_cast<float>(player.Fuel);
            if (KVTools::CallbackArg buy = _onBuyCallback) buy(std::make_pair(price, n));
        } else if (KVTools::CallbackArg buy = _onBuyCallback) {
            // Too few funds: the caller says so; nothing is bought.
            buy(std::make_pair(price, 0));
        }
    }
    Close();
}

void BuyFuelUI::OnBuyAds() {
    // One press, one advert credit; presses while the dialog closes count for nothing.
    if (Done()) return;
    LocalPlayer& player = LocalPlayer::Instance();
    // Counted before the branch, so the menu and the drive both record the advert.
    player.AdConf += 1;
    const int32_t n = WholeLitres(LitresToAdd());
    if (WelcomeSheet* sheet = welcomesheet_.Get()) {
        sheet->OnAdFuelCallback(n);
    } else {
        player.Fuel = static_cast<int32_t>(std::trunc((Tank ? Tank->Value() : 0) * _tankCapacity));
        if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Fuel", player.Fuel);
        if (KVTools::CallbackArg ads = _onAdsCallback) ads(n);
    }
    Close();
}

void BuyFuelUI::OnBuyCancel() {
    if (!Close()) return;
    if (KVTools::Callback cancel = _onCancelCallback) cancel();
}

void BuyFuelUI::OnArrowKey(int dx, int dy) {
    if (dx == 0) {
        ModalDialog::OnArrowKey(0, dy);
        return;
    }
    // One key press moves a twentieth of the tank, 10 litres of 200.
    if (platform::UiSlider* slider = Tank.Get()) slider->SetValue(slider->Value() + kSliderKeyStep * static_cast<float>(dx));
}
