/*
 * Works out the pay for a delivery and counts it up beside the distance and fuel. Pay() is the
 * base reward plus the bonus and is what OK hands back; the counters are only display. An advert
 * reward arrives through UpdateAdStatus, which raises the bonus and lets the count go on from the
 * number shown.
 */
#include "ui/RewardUI.h"

#include "data/LocalPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "ui/ProgressScroller.h"

namespace {
constexpr float kLightTruckShare = 0.8f;
}

// The button is found as the parent of its label; null when the label or its parent is missing.
platform::UiButton* RewardUI::AdButton() const {
    platform::UiLabel* label = AdLbl.Get();
    platform::SceneObject* parent = label ? label->Object()->Parent() : nullptr;
    return parent ? parent->GetComponent<platform::UiButton>() : nullptr;
}

void RewardUI::Show(int32_t adValue, bool ads, int32_t /*reward*/, int32_t distance, int32_t fuel,
                    KVTools::CallbackArg okCallback, KVTools::Callback bonusCallback) {
    LocalPlayer& player = LocalPlayer::Instance();
    _bonus = fuel * 2;
    // Driving among traffic pays the fuel twice over.
    if (player.Traffic) _bonus *= 2;
    // Whole division rounds an odd distance down to even. With distance 125, fuel 40, traffic and
    // light cargo, the bonus is 80 * 2 = 160, the base 124 * 0.8 cut to 99, and the pay 259.
    _baseReward = distance / 2 * 2;
    if (player.CargoLight_bool()) _baseReward = static_cast<int32_t>(_baseReward * kLightTruckShare);
    _onOkCallback = std::move(okCallback);
    _onBonusCallback = std::move(bonusCallback);
    Open();
    CountPay(0);
    if (ProgressScroller* km = Mileage.Get()) {
        km->ValueBegin = 0;
        km->ValueEnd = distance;
        km->PlayProgress(nullptr);
    }
    if (ProgressScroller* litres = Fuel.Get()) {
        litres->ValueBegin = 0;
        litres->ValueEnd = fuel;
        litres->PlayProgress(nullptr);
    }
    UpdateAdStatus(ads, adValue, false);
    // The job counts as soon as the dialog is shown and is stored at once, without waiting for OK.
    ++player.Jobs;
    if (platform::KeyValueStore* store = platform::KeyValueStore::Current()) store->SetInt("Jobs", player.Jobs);
}

void RewardUI::CountPay(int32_t from) {
    // Cleared before PlayProgress, which runs its callback at once when from already equals the
    // pay.
    _animDone = false;
    ProgressScroller* pay = Reward.Get();
    if (!pay) {
        _animDone = true;
        return;
    }
    pay->ValueBegin = from;
    pay->ValueEnd = Pay();
    platform::Ref<RewardUI> self(this);
    pay->PlayProgress([self] {
        if (RewardUI* r = self.Get()) r->_animDone = true;
    });
}

void RewardUI::UpdateAdStatus(bool ads, int32_t adValue, bool reward) {
    if (platform::UiLabel* label = AdLbl.Get()) label->SetText(ads ? "+$" + std::to_string(adValue) : kNoBonusText);
    if (platform::UiButton* button = AdButton()) button->SetInteractable(ads);
    // After the dialog has been answered the total is fixed, so a late advert reward adds nothing.
    if (!reward || Done()) return;
    ProgressScroller* pay = Reward.Get();
    // Read before CountPay overwrites the counter: if 100 of 259 is showing, the count goes on
    // from 100 to the raised pay.
    const int32_t shown = pay ? pay->Current() : Pay();
    _bonus += adValue;
    CountPay(shown);
}

void RewardUI::OnOk() {
    if (!TakePress()) return;
    // Uses Pay() rather than the counter, so pressing OK in the middle of the count still hands
    // back the full total.
    if (KVTools::CallbackArg ok = _onOkCallback) ok(Pay());
    Close();
}

void RewardUI::OnBonus() {
    // Does not take the press, so the dialog stays open for OK. The pay changes only when
    // UpdateAdStatus is called with reward set.
    if (Done()) return;
    if (KVTools::Callback bonus = _onBonusCallback) bonus();
}
