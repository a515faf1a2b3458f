/*
 * Sets the dialog's texts and the free-help gate on opening, then routes each of its three answers
 * to a stored callback. Both Show() overloads store the callbacks first and meet in ShowWith(), so
 * they are in place before Open(). Paying and free help run the callback and then close;
 * cancelling closes first and reports only if that succeeded.
 */
#include "ui/HelpUI.h"

#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"

namespace {
platform::UiButton* ButtonOf(platform::UiLabel* label) {
    // The label sits on a child of the button's object; a missing label, parent or button yields
    // null.
    platform::SceneObject* parent = label ? label->Object()->Parent() : nullptr;
    return parent ? parent->GetComponent<platform::UiButton>() : nullptr;
}
}  // namespace

void HelpUI::Show(KVTools::Callback buyMoneyCallback, KVTools::Callback buyAdsCallback, KVTools::Callback cancelCallback) {
    _onBuyCallback = std::move(buyMoneyCallback);
    _onAdsCallback = std::move(buyAdsCallback);
    _onCancelCallback = std::move(cancelCallback);
    // The price the help costs is what the button says.
    ShowWith(kHelpPrice);
}

void HelpUI::Show(int32_t adValue, bool /*ads*/, KVTools::Callback buyMoneyCallback, KVTools::Callback buyAdsCallback,
                  KVTools::Callback cancelCallback) {
    _onBuyCallback = std::move(buyMoneyCallback);
    _onAdsCallback = std::move(buyAdsCallback);
    _onCancelCallback = std::move(cancelCallback);
    ShowWith(adValue);
}

void HelpUI::ShowWith(int32_t price) {
    if (PayLbl) PayLbl->SetText("Pay $" + std::to_string(price));
    if (AdLbl) AdLbl->SetText(kFreeHelpText);
    if (platform::UiButton* free = ButtonOf(AdLbl.Get())) free->SetInteractable(LocalPlayer::Instance().AdConf > 0);
    Open();
}

void HelpUI::OnBuyMoney() {
    if (!TakePress()) return;
    // The local copy keeps the running callback alive even if it calls Show() and replaces the
    // member.
    if (KVTools::Callback pay = _onBuyCallback) pay();
    Close();
}

void HelpUI::OnBuyAds() {
    if (!TakePress()) return;
    if (KVTools::Callback ads = _onAdsCallback) ads();
    Close();
}

void HelpUI::OnBuyCancel() {
    if (!Close()) return;
    if (KVTools::Callback cancel = _onCancelCallback) cancel();
}
