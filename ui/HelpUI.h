#pragma once
#include <cstdint>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

namespace platform {
class UiLabel;
}

// Roadside help: pay the price, take free help for an advert credit, or cancel. The free choice
// is offered only while the player has a credit.
class HelpUI : public ModalDialog {
public:
    static constexpr int32_t kHelpPrice = 70;
    static constexpr const char* kFreeHelpText = "Free Help!";

    platform::Ref<platform::UiLabel> PayLbl;
    platform::Ref<platform::UiLabel> AdLbl;

    void Show(KVTools::Callback buyMoneyCallback, KVTools::Callback buyAdsCallback, KVTools::Callback cancelCallback);
    void Show(int32_t adValue, bool ads, KVTools::Callback buyMoneyCallback, KVTools::Callback buyAdsCallback,
              KVTools::Callback cancelCallback);

    void OnBuyMoney();
    void OnBuyAds();
    void OnBuyCancel();

private:
    void ShowWith(int32_t price);

    KVTools::Callback _onBuyCallback;
    KVTools::Callback _onAdsCallback;
    KVTools::Callback _onCancelCallback;
};
