#pragma once
#include <cstdint>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiLabel;
}

// Free funds for an advert, or cancel. No screen of the game opens it.
class AddFundsUI : public ModalDialog {
public:
    static constexpr const char* kNotAvailableText = "Sorry, free funds not available!";

    platform::Ref<platform::UiLabel> AdsLbl;

    void Show(int32_t adValue, bool ads, KVTools::Callback buyAdsCallback, KVTools::Callback cancelCallback);
    void BuyAds();
    void OnBuyCancel();

private:
    int32_t _adValue = 0;
    KVTools::Callback _onAdsCallback;
    KVTools::Callback _onCancelCallback;
};
