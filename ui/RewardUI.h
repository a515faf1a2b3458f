#pragma once
#include <cstdint>

#include "data/KVTools.h"
#include "platform/core/Ref.h"
#include "ui/ModalDialog.h"

class ProgressScroller;
namespace platform {
class UiButton;
class UiLabel;
}  // namespace platform

// The dialog after a delivery: works the pay out of the trip's distance and fuel, counts pay,
// kilometres and litres up, counts the job, and offers an advert bonus. The pay shown is one
// total; OK hands exactly that total back, however early or late it is pressed, and the caller
// credits it once.
class RewardUI : public ModalDialog {
public:
    static constexpr const char* kNoBonusText = "Bonus not available!";

    platform::Ref<platform::UiLabel> AdLbl;  // on the bonus button
    platform::Ref<ProgressScroller> Reward;
    platform::Ref<ProgressScroller> Mileage;
    platform::Ref<ProgressScroller> Fuel;

    // distance in whole kilometres, fuel in whole litres; reward is not used (the pay is worked
    // out here).
    void Show(int32_t adValue, bool ads, int32_t reward, int32_t distance, int32_t fuel, KVTools::CallbackArg okCallback,
              KVTools::Callback bonusCallback);
    // Refreshes the bonus button; with reward, adds adValue to the pay and counts up to it.
    void UpdateAdStatus(bool ads, int32_t adValue, bool reward);
    void OnOk();
    void OnBonus();

    // The pay the dialog shows and hands back.
    int32_t Pay() const { return _baseReward + _bonus; }
    int32_t BaseReward() const { return _baseReward; }
    bool CountsDone() const { return _animDone; }

private:
    platform::UiButton* AdButton() const;
    void CountPay(int32_t from);

    bool _animDone = false;
    int32_t _baseReward = 0;
    int32_t _bonus = 0;
    KVTools::Callback _onBonusCallback;
    KVTools::CallbackArg _onOkCallback;
};
