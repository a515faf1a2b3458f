/*
 * Drives the garage's shop lists through their buttons and keys and checks what an entry shows,
 * what a purchase changes and what is refused. A test opens the garage with chosen funds and
 * deliveries, opens a list, centres an entry and then buys it or reads its labels. The player
 * state lives in the LocalPlayer singleton and the catalogue, so a test can change it behind the
 * list's back. Toasts() empties the message bar, so each check of it sees only the messages since
 * the previous one.
 */
#include "menu/GarageFixture.h"

#include "data/PaintProperties.h"
#include "ui/PaintsSheet.h"
#include "ui/VehiclesSheet.h"

namespace menu_test {
namespace {

TEST_F(Garage, TheTruckListInCatalogueOrderWithWhatEachEntryNeeds) {
    // The Kestrel (id 0) needs 2 deliveries and 450; the Ridgeback (3) is the player's.
    struct Row {
        const char* what;
        int32_t funds, jobs, truck;
        Shows shows;
    };
    // The lock text follows from what is missing. With 1 delivery of 2 it reads "1 jobs" together
    // with the full price of 450; with the deliveries done and 100 in hand it gives the gap, 450 -
    // 100 = 350. Funds of exactly 450 are enough.
    const Row rows[] = {
        {"owned", 100, 0, 3, {"Owned", "", "", false, false}},
        {"jobs missing", 100, 1, 0, {"Buy", "450", "1 jobs, $450", true, false}},
        {"funds missing", 100, 2, 0, {"Buy", "450", "350 needed", true, false}},
        {"affordable", 450, 2, 0, {"Buy", "450", "", false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OpenGarage(row.funds, row.jobs);
        auto* list = OpenList<VehiclesSheet>("Trucks");
        ASSERT_NE(list, nullptr);
        std::vector<int32_t> order;
        // Trucks keep the catalogue's own order, unlike paints, which are sorted by unlock value
        // and price.
        for (VehicleProperties* v : Catalogue()->Vehicles()) order.push_back(v->ID);
        EXPECT_EQ(Ids(*list), order);
        EXPECT_EQ(list->Current(), Truck(3));  // starts on the player's truck
        CentreOn(*list, row.truck);
        Shows s = Showing(*list);
        EXPECT_EQ(s.button, row.shows.button);
        EXPECT_EQ(s.price, row.shows.price);
        EXPECT_EQ(s.lockShown, row.shows.lockShown);
        // The label is compared only while the lock is on show; its text has no meaning for an
        // owned or affordable truck.
        if (row.shows.lockShown) {
            EXPECT_EQ(s.lock, row.shows.lock);
        }
        EXPECT_EQ(s.canBuy, row.shows.canBuy);
        // The centred truck stands in the garage; looking costs nothing.
        EXPECT_EQ(garage()->SpawnedId(), row.truck);
        EXPECT_EQ(LocalPlayer::Instance().Funds(), row.funds);
    }
}

TEST_F(Garage, ATruckBoughtIsThePlayersWithAFullTankAndSurvivesARestart) {
    OpenGarage(1000, 5);
    LocalPlayer::Instance().SetUsed_destion_i({4, 9});
    // A count other than 0, so that the purchase can be seen to reset it.
    store->SetInt("Count", 1);
    auto* list = OpenList<VehiclesSheet>("Trucks");
    CentreOn(*list, 0);
    Click("BuySellBtn");
    // 1000 less the price of 450.
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 550);
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 0);
    EXPECT_TRUE(Truck(0)->Owned());
    EXPECT_EQ(Truck(0)->Fuel(), 400);
    EXPECT_EQ(store->GetInt("Count", -1), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You bought 'Kestrel 260'"});
    EXPECT_EQ(Showing(*list).button, "Owned");
    EXPECT_FALSE(Showing(*list).canBuy);
    EXPECT_EQ(list->Funds->Text(), "550");
    // Buying a truck leaves the destinations already served alone.
    EXPECT_EQ(LocalPlayer::Instance().Used_destion_i(), (std::vector<int32_t>{4, 9}));

    // Owned cannot be bought again, even when asked directly.
    list->BuyItemCallback(0);
    // The direct call bypasses the disabled button, so the callback itself has to refuse: no
    // second 450 is taken.
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 550);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You already own 'Kestrel 260'"});

    // Start drops the runtime and the LocalPlayer, so what is checked next was read back from the
    // store. The list pointer belongs to the old run and must not be used from here on; Truck()
    // and garage() look their objects up again.
    Start();
    Frames(10);
    EXPECT_TRUE(LocalPlayer::Instance().IsItem(0));
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 0);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 550);
    EXPECT_EQ(garage()->SpawnedId(), 0);
}

// Funds and deliveries start at exactly what the Kestrel needs, then each is lowered in turn: 449
// is one short, and 1 delivery leaves 2 - 1 = 1 to go. A refusal must leave funds, ownership and
// the current truck untouched.
TEST_F(Garage, ABuyIsCheckedAgainWhenItHappens) {
    OpenGarage(450, 2);
    auto* list = OpenList<VehiclesSheet>("Trucks");
    CentreOn(*list, 0);
    ASSERT_TRUE(Showing(*list).canBuy);
    // The funds went elsewhere after the entry was shown.
    LocalPlayer::Instance().SetFunds(449);
    Click("BuySellBtn");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough money!"});
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 449);
    EXPECT_FALSE(Truck(0)->Owned());
    EXPECT_EQ(LocalPlayer::Instance().VehicleID, 3);
    // Ample funds, so that only the delivery count can stop this purchase.
    LocalPlayer::Instance().SetFunds(5000);
    LocalPlayer::Instance().Jobs = 1;
    list->BuyItemCallback(0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"1 more jobs needed!"});
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 5000);
    EXPECT_FALSE(Truck(0)->Owned());
}

TEST_F(Garage, OptionListsAreSortedAndTheStockPaintIsAlwaysOwned) {
    OpenGarage(2000, 1);
    auto* list = OpenList<PaintsSheet>("Paints");
    ASSERT_NE(list, nullptr);
    std::vector<PaintProperties*> paints = Truck(3)->Paints();
    std::vector<int32_t> ids = Ids(*list);
    ASSERT_EQ(ids.size(), paints.size());
    for (size_t i = 1; i < ids.size(); ++i) {
        PaintProperties *a = Truck(3)->GetPaint(ids[i - 1]), *b = Truck(3)->GetPaint(ids[i]);
        // Price decides only between equal unlock values, and equal prices may stand in either
        // order.
        EXPECT_TRUE(a->UnlockValue < b->UnlockValue || (a->UnlockValue == b->UnlockValue && a->Price <= b->Price));
    }
    // The list opens on the truck's paint: the stock one, owned, with nothing to pay.
    EXPECT_EQ(list->Current()->ID, 0);
    EXPECT_EQ(Showing(*list).button, "Owned");
    EXPECT_EQ(Showing(*list).price, "");
    // Buying 331 (55) with 2000 leaves 1945; centring an owned paint makes it the truck's.
    CentreOn(*list, 331);
    Click("BuySellBtn");
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 1945);
    EXPECT_EQ(Truck(3)->ActivePaint(), 331);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You bought 'Factory White'"});
    // Going from 331 to 0 and back switches between two owned paints; the second visit to 331 must
    // not charge again, so the funds stay at 1945.
    CentreOn(*list, 0);
    EXPECT_EQ(Truck(3)->ActivePaint(), 0);
    CentreOn(*list, 331);
    EXPECT_EQ(Truck(3)->ActivePaint(), 331);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 1945);
}

TEST_F(Garage, TheArrowKeysMoveAlongTheStripAndReturnBuys) {
    OpenGarage(2000, 1);
    auto* list = OpenList<PaintsSheet>("Paints");
    std::vector<int32_t> ids = Ids(*list);
    ASSERT_GE(ids.size(), 3u);
    ASSERT_EQ(list->Current()->ID, ids[0]);
    // A key press runs just two frames, so the strip needs the extra second to settle before the
    // current entry is read.
    Key(platform::Key::Right);
    Seconds(1);
    EXPECT_EQ(list->Current()->ID, ids[1]);
    // From entry 1 the first press reaches entry 0 and the second has nowhere to go; wrapping
    // round would end on the last paint.
    Key(platform::Key::Left);
    Key(platform::Key::Left);  // stops at the first
    Seconds(1);
    EXPECT_EQ(list->Current()->ID, ids[0]);
    Key(platform::Key::Right);
    Seconds(1);
    Key(platform::Key::Down);  // shows the highlight on the buy button
    Key(platform::Key::Return);
    EXPECT_TRUE(Truck(3)->GetPaint(ids[1])->Owned());
}

}  // namespace
}  // namespace menu_test
