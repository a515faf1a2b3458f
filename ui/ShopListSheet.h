#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/LocalPlayer.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCenterOnChild.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "scene/Tag.h"
#include "ui/BVKMenuSheet.h"
#include "ui/WidgetHelper.h"

class GarageSheet;

// What every shop list of the garage does alike (trucks, engines, paints, wheels, accessories):
// fill a scrolled strip with one entry per record, centre it on the first record, and for the
// centred entry show "Owned" or "Buy", its price and what is missing before it can be bought;
// an owned entry becomes the active one at once; buying takes the price from the funds.
//
// Record is a catalogue record with ID, Name, Price, UnlockValue and Owned(). The lists say what
// they list, where they start, what an owned entry sets, how it is previewed and how a purchase
// is written down.
template <class Record>
class ShopListSheet : public BVKMenuSheet {
public:
    // One entry: its first child carries the name label; a Tag holds the record.
    platform::Prefab MenuItemPrefab;
    platform::Ref<platform::UiGrid> Grid;
    platform::Ref<platform::UiCenterOnChild> CoC;
    platform::Ref<platform::UiLabel> ItemPrice;
    platform::Ref<platform::UiButton> BuySellBtn;
    platform::Color CenteredColor{0.96f, 0.62f, 0.12f, 1};
    platform::Color DefaultColor = platform::Color::White();
    platform::Color BuyColor{0.25f, 0.78f, 0.32f, 1};
    platform::Ref<GarageSheet> Garage;

    Record* Current() const { return _current.Get(); }
    std::vector<platform::SceneObject*> Entries() const {
        std::vector<platform::SceneObject*> out;
        if (platform::UiGrid* grid = Grid.Get())
            for (auto& child : grid->Object()->Children())
                if (child->ActiveSelf() && !child->IsDestroyed()) out.push_back(child.get());
        return out;
    }
    // Centres the strip on the entry before (-1) or after (+1) the centred one.
    void Step(int direction) {
        auto entries = Entries();
        platform::UiCenterOnChild* coc = CoC.Get();
        if (entries.empty() || !coc) return;
        auto at = std::find(entries.begin(), entries.end(), coc->CenteredObject());
        long i = at == entries.end() ? 0 : (at - entries.begin()) + direction;
        coc->CenterOn(entries[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(entries.size()) - 1))]);
    }

    void OnCreated() override {
        BVKMenuSheet::OnCreated();
        platform::Ref<ShopListSheet> self(this);
        if (platform::UiCenterOnChild* coc = CoC.Get())
            coc->Finished().Add([self] {
                if (ShopListSheet* s = self.Get()) s->OnCenterFinished();
            });
        if (platform::UiButton* buy = BuySellBtn.Get())
            buy->Clicked().Add([self] {
                if (ShopListSheet* s = self.Get()) s->OnBuySellButton();
            });
    }

    // Filled again at every visit, centred in the next frame.
    void OnFadeInStarted() override {
        BVKMenuSheet::OnFadeInStarted();
        platform::UiGrid* grid = Grid.Get();
        if (!grid || !MenuItemPrefab.build) return;
        for (platform::SceneObject* old : Entries()) {
            old->SetActive(false);
            old->Destroy();
        }
        _initialCenterOn.Reset();
        const int32_t first = FirstId();
        for (Record* record : Records()) {
            platform::SceneObject* entry = platform::Instantiate(MenuItemPrefab, *grid->Object());
            entry->GetTransform().SetLocalScale(platform::Vec3(1));
            if (platform::UiLabel* name = NameLabel(*entry)) name->SetText(record->Name);
            if (auto* tag = entry->GetComponent<Tag>()) {
                tag->IntValue = record->ID;
                tag->ObjectValue = platform::Ref<Record>(record);
            }
            if (auto* button = entry->GetComponent<platform::UiButton>()) {
                platform::Ref<platform::UiCenterOnChild> coc = CoC;
                platform::Ref<platform::SceneObject> target(entry);
                button->Clicked().Add([coc, target] {
                    if (platform::UiCenterOnChild* c = coc.Get()) c->CenterOn(target.Get());
                });
            }
            if (record->ID == first && !_initialCenterOn) _initialCenterOn = entry;
        }
        _init = true;
    }

    void OnFrame() override {
        BVKMenuSheet::OnFrame();
        if (!_init) return;
        _init = false;
        platform::UiGrid* grid = Grid.Get();
        if (!grid) return;
        if (auto* panel = grid->Object()->GetComponentInParent<platform::UiPanel>()) panel->UpdateAnchors();
        grid->Reposition();
        platform::SceneObject* first = _initialCenterOn.Get();
        auto entries = Entries();
        if (!first && !entries.empty()) first = entries.front();
        if (platform::UiCenterOnChild* coc = CoC.Get()) coc->CenterOn(first);
    }

    void DeactivateSheet() override {
        BVKMenuSheet::DeactivateSheet();
        if (_data) WriteSave();
    }

    void OnCenterFinished() {
        platform::UiCenterOnChild* coc = CoC.Get();
        platform::SceneObject* centred = coc ? coc->CenteredObject() : nullptr;
        auto* tag = centred ? centred->GetComponent<Tag>() : nullptr;
        if (!tag) return;
        for (platform::SceneObject* entry : Entries())
            if (platform::UiLabel* name = NameLabel(*entry)) name->SetColor(entry == centred ? CenteredColor : DefaultColor);
        const auto* held = std::any_cast<platform::Ref<Record>>(&tag->ObjectValue);
        Record* record = held ? held->Get() : nullptr;
        if (!record) return;
        Centred(*record);
        UpdateBuySellInfo(record);
        Record* previous = _current.Get();
        _current = record;
        AfterCentred(previous, *record);
    }

    void UpdateBuySellInfo(Record* record) {
        if (!record || !_local) return;
        const int64_t jobs = JobsDone(), funds = _local->Funds();
        const bool owned = record->Owned();
        const bool locked = jobs < record->UnlockValue || funds < record->Price;
        platform::UiButton* button = BuySellBtn.Get();
        platform::UiLabel* caption = button ? button->ChildLabel() : nullptr;
        if (owned) {
            if (caption) {
                caption->SetText("Owned");
                caption->SetColor(DefaultColor);
            }
            Show(ItemPrice, "");
            MakeActive(*record);
        } else {
            if (caption) {
                caption->SetText("Buy");
                caption->SetColor(BuyColor);
            }
            Show(ItemPrice, record->Price > 0 ? std::to_string(record->Price) : "");
            std::string lock;
            if (jobs < record->UnlockValue)
                lock = std::to_string(record->UnlockValue - jobs) + " jobs, $" + std::to_string(record->Price);
            else if (funds < record->Price)
                lock = std::to_string(record->Price - funds) + " needed";
            if (platform::UiLabel* label = LockLabel()) label->SetText(lock);
        }
        if (platform::SceneObject* panel = Locked.Get()) panel->SetActive(locked && !owned);
        if (button) button->SetInteractable(!owned && !locked);
        Preview(*record);
    }

    void OnBuySellButton() {
        Record* record = _current.Get();
        if (!record || Busy()) return;
        if (platform::UiButton* button = BuySellBtn.Get()) button->SetInteractable(false);
        BuyItemCallback(record->ID);
    }

    virtual void BuyItemCallback(int32_t id) = 0;

protected:
    // The records listed, in the order shown.
    virtual std::vector<Record*> Records() = 0;
    // The id of the record to centre on first.
    virtual int32_t FirstId() = 0;
    // Deliveries done, against the unlock values.
    virtual int32_t JobsDone() const { return _local ? _local->Jobs : 0; }
    // An owned entry becomes the active one at once.
    virtual void MakeActive(Record& record) = 0;
    virtual void Preview(Record&) {}
    // Before the entry's labels are written.
    virtual void Centred(Record&) {}
    // After the entry became the current one.
    virtual void AfterCentred(Record* /*previous*/, Record&) {}

    // The checks of a purchase, made again at the moment of buying, and the payment: false, with
    // a toast saying why, when the record can't be bought; nothing is changed then.
    bool Pay(Record& record) {
        if (!_local) return false;
        if (record.Owned()) {
            Toast("You already own '" + record.Name + "'");
            return false;
        }
        const int64_t jobs = JobsDone(), funds = _local->Funds();
        if (jobs < record.UnlockValue) {
            Toast(std::to_string(record.UnlockValue - jobs) + " more jobs needed!");
            return false;
        }
        if (funds < record.Price) {
            Toast("Not enough money!");
            return false;
        }
        _local->SetFunds(static_cast<int32_t>(funds - std::max<int64_t>(record.Price, 0)));
        return true;
    }
    // The purchase of an option: paid, owned, and, when it is the centred entry, the active one
    // and saved. Nothing changes when it can't be bought.
    void BuyRecord(Record* record) {
        if (!record) return;
        if (!Pay(*record)) {
            UpdateBuySellInfo(Current());
            return;
        }
        record->SetOwned(true);
        if (record == Current()) {
            MakeActive(*record);
            UpdateBuySellInfo(record);
            WriteSave();
        }
        Bought(*record);
    }
    // After a purchase: the toast and the funds label.
    void Bought(const Record& record) {
        Toast("You bought '" + record.Name + "'");
        UpdateFunds();
    }
    // The option lists' order: lower unlock value, then lower price, then name.
    static void Sort(std::vector<Record*>& records) {
        std::sort(records.begin(), records.end(), [](const Record* a, const Record* b) {
            if (a->UnlockValue != b->UnlockValue) return a->UnlockValue < b->UnlockValue;
            if (a->Price != b->Price) return a->Price < b->Price;
            return a->Name < b->Name;
        });
    }

    platform::Ref<Record> _current;

private:
    static platform::UiLabel* NameLabel(platform::SceneObject& entry) {
        platform::SceneObject* first = entry.Child(0);
        return first ? first->GetComponent<platform::UiLabel>() : nullptr;
    }
    platform::UiLabel* LockLabel() const {
        platform::SceneObject* panel = Locked.Get();
        auto* helper = panel ? panel->GetComponent<WidgetHelper>() : nullptr;
        return helper ? helper->Widget<platform::UiLabel>(0) : nullptr;
    }
    static void Show(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
        if (platform::UiLabel* l = label.Get()) l->SetText(text);
    }

    bool _init = false;
    platform::Ref<platform::SceneObject> _initialCenterOn;
};
