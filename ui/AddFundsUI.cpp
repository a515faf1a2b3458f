/*
 * Offers funds for an advert and reports the choice through the callbacks given to Show. BuyAds
 * runs its callback before closing, while OnBuyCancel closes first and reports only if that
 * succeeded.
 */
#include "ui/AddFundsUI.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"

void AddFundsUI::Show(int32_t adValue, bool ads, KVTools::Callback buyAdsCallback, KVTools::Callback cancelCallback) {
    _adValue = adValue;
    _onAdsCallback = std::move(buyAdsCallback);
    _onCancelCallback = std::move(cancelCallback);
    if (platform::UiLabel* label = AdsLbl.Get()) {
        label->SetText(adValue > 0 && ads ? "Get Free $" + std::to_string(adValue) + "!" : kNotAvailableText);
        if (platform::SceneObject* parent = label->Object()->Parent())
            if (auto* button = parent->GetComponent<platform::UiButton>()) button->SetInteractable(ads);
    }
    Open();
}

void AddFundsUI::BuyAds() {
    if (!TakePress()) return;
    // The callback is copied before the call, so it may call Show and replace the stored one while
    // it is still running.
    if (KVTools::Callback ads = _onAdsCallback) ads();
    Close();
}

void AddFundsUI::OnBuyCancel() {
    if (!Close()) return;
    if (KVTools::Callback cancel = _onCancelCallback) cancel();
}
