#pragma once
#include "menu/MenuFixture.h"

#include "data/GameDataProperties.h"
#include "data/VehicleProperties.h"
#include "scene/MenuCameraPaths.h"
#include "scene/Tag.h"
#include "ui/GarageSheet.h"
#include "ui/KVNotification.h"
#include "ui/ShopListSheet.h"
#include "vehicle/VehicleInputManager.h"

namespace menu_test {

// The menu opened on the garage page, with the funds and deliveries a test sets.
class Garage : public MenuScene {
protected:
    void OpenGarage(int32_t funds = 100, int32_t jobs = 0) {
        Open();
        LocalPlayer::Instance().SetFunds(funds);
        LocalPlayer::Instance().Jobs = jobs;
        Click("Garage");
        Seconds(MenuCameraPaths::kWelcomeToGarageSeconds + 0.2f);
        ASSERT_TRUE(garage() && garage()->SheetVisible());
    }
    GarageSheet* garage() const { return Find<GarageSheet>(); }
    GameDataProperties* Catalogue() const { return Find<GameDataProperties>(); }
    VehicleProperties* Truck(int32_t id) const { return Catalogue()->GetVehicle(id); }

    // Opens a list from the garage and waits until its strip has settled.
    template <class List>
    List* OpenList(const std::string& button, float wait = 1.0f) {
        Click(button);
        Seconds(wait);
        List* list = Find<List>();
        EXPECT_TRUE(list && list->SheetVisible()) << button;
        return list;
    }
    // Centres a list on the entry of a record and waits for the strip to stop.
    template <class Record>
    void CentreOn(ShopListSheet<Record>& list, int32_t id) {
        for (SceneObject* e : list.Entries())
            if (e->GetComponent<Tag>()->IntValue == id) list.CoC->CenterOn(e);
        Seconds(1);
    }
    template <class Record>
    std::vector<int32_t> Ids(ShopListSheet<Record>& list) const {
        std::vector<int32_t> ids;
        for (SceneObject* e : list.Entries()) ids.push_back(e->GetComponent<Tag>()->IntValue);
        return ids;
    }
    // What the list shows for its centred entry.
    struct Shows {
        std::string button, price, lock;
        bool lockShown, canBuy;
    };
    template <class Record>
    Shows Showing(ShopListSheet<Record>& list) const {
        Shows s;
        s.button = list.BuySellBtn->ChildLabel()->Text();
        s.price = list.ItemPrice->Text();
        SceneObject* locked = list.Locked.Get();
        s.lockShown = locked->ActiveSelf();
        s.lock = locked->GetComponentInChildren<UiLabel>(true)->Text();
        s.canBuy = list.BuySellBtn->IsInteractable();
        return s;
    }
};

}  // namespace menu_test
