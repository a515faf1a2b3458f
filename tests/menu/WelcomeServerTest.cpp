/*
 * Hands made-up server answers straight to the menu's callbacks, so no request has to be answered,
 * and checks what they leave behind: toasts, funds, the active company, the garage and the request
 * sent last. The fixture opens the menu and empties the toasts; after that Toasts() returns what
 * has come up since it was last read, so the order of these reads matters. The player is one
 * shared object that carries over from row to row, so the table-driven tests put back the values
 * they check before feeding the next answer. The later tests also work the fuel purchase, by
 * direct calls and through its dialog.
 */
#include "menu/MenuFixture.h"

#include <vector>

#include "data/APIManager.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/SaveSettings.h"
#include "data/VehicleProperties.h"
#include "platform/crypto/Crypto.h"
#include "platform/ui/UiSlider.h"
#include "ui/BuyFuelUI.h"
#include "ui/GarageSheet.h"
#include "ui/KVNotification.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"
#include "ui/RateUI.h"

namespace menu_test {
namespace {

using platform::JsonValue;

// Builds the dictionary an answer arrives as; a member left out of the braces is truly absent,
// which is how the rows test answers without funds, token or status.
JsonValue Answer(std::initializer_list<std::pair<const char*, JsonValue>> members) {
    JsonValue d = JsonValue::MakeDict();
    for (auto& [k, v] : members) d.Set(k, v);
    return d;
}

// Calls can be nested: List({List({5, 3, 12345})}) gives the list of lists the vehicles member
// uses.
JsonValue List(std::initializer_list<JsonValue> items) {
    JsonValue l = JsonValue::MakeList();
    for (const JsonValue& v : items) l.Add(v);
    return l;
}

class Server : public MenuScene {
protected:
    // The menu must be open before its sheet, prompt and request manager are looked up. The toasts
    // are read last, so that those raised by opening do not count in a test.
    void SetUp() override {
        MenuScene::SetUp();
        Open();
        welcome = Welcome();
        rate = welcome->Rate.Get();
        api = Find<APIManager>();
        Toasts();  // forget the first run's
    }
    // Asks for the active profile at each use, so the checks follow the one in force now, also
    // after ProfileSaveAnswers has put in a new one.
    Profile& Company() { return LocalPlayer::Instance().ActiveProfile(); }

    WelcomeSheet* welcome = nullptr;
    RateUI* rate = nullptr;
    APIManager* api = nullptr;
};

// Feeds each kind of introduction answer to the same company. A refusal must change neither funds
// nor token, even when the answer carries them; a success takes the members it finds and leaves
// the rest as they were.
TEST_F(Server, IntroductionAnswers) {
    struct Row {
        const char* what;
        JsonValue answer;
        std::vector<std::string> toasts;
        int32_t funds;
        bool rateShown;
    };
    // The info member replaces the usual greeting: each of its lines becomes a toast, and an empty
    // one gives no toast at all. An answer without a status counts as a failure and gets the same
    // toast as an unknown error.
    const Row rows[] = {
        {"success with every member",
         Answer({{"status", "ok"}, {"funds", 900}, {"jobs", 7}, {"fuelprice", 1.5}, {"advalue", 80},
                 {"token", "t-1"}, {"statserial", 4}, {"secure", true}}),
         {"Connected to server!"}, 900, true},
        {"success without members", Answer({{"status", "ok"}}), {"Connected to server!"}, 100, false},
        {"success with two lines of news", Answer({{"status", "ok"}, {"info", "Road works\nNew trucks"}}),
         {"Road works", "New trucks"}, 100, false},
        {"success with empty news", Answer({{"status", "ok"}, {"info", ""}}), {}, 100, false},
        {"an unknown profile", Answer({{"status", "error"}, {"error", "errNoProfile"}, {"funds", 5}}),
         {"Profile does not exist!"}, 100, false},
        {"a refused profile", Answer({{"status", "error"}, {"error", "errNoAccess"}}),
         {"Profile authentication failed, damaged local save!"}, 100, false},
        {"another error", Answer({{"status", "error"}, {"error", "errWhatever"}, {"funds", 5}, {"token", "x"}}),
         {"Unable to authenticate profile!"}, 100, false},
        {"no status at all", Answer({{"funds", 5}}), {"Unable to authenticate profile!"}, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LocalPlayer& player = LocalPlayer::Instance();
        player.SetFunds(100);
        // The first row brings seven jobs; left in place, they could make the rating prompt appear
        // in rows that expect none.
        player.Jobs = 0;
        player.Token.reset();
        player.FuelPrice = 1;
        // The errNoProfile row strips the company of its ids, so each row registers it anew as 12
        // and u-12.
        Company().SetID(12);
        Company().SetName(std::string("Acme Haulage"));
        Company().SetUniqueId(std::string("u-12"));
        // The first row leaves the prompt open, and IsOpen() below must speak for the present row
        // alone.
        rate->Hide();
        welcome->IntroduceCallback(APIResponse(row.answer));
        EXPECT_EQ(Toasts(), row.toasts);
        EXPECT_EQ(player.Funds(), row.funds);
        // The label must follow the funds without a frame being run in between.
        EXPECT_EQ(welcome->Funds->Text(), std::to_string(row.funds));
        EXPECT_EQ(rate->IsOpen(), row.rateShown);
        // A failure never touches the token or the company's name.
        EXPECT_EQ(Company().Name(), "Acme Haulage");
        // The response object itself decides what a failure is, which also covers the row with no
        // status. Successful rows are left out because the first one does bring a token.
        if (!APIResponse(row.answer).IsResponseSuccess()) {
            EXPECT_FALSE(player.Token.has_value());
        }
    }
    LocalPlayer& player = LocalPlayer::Instance();
    // The loop ended on a failure with everything reset, so the full answer goes in once more to
    // check the members the table has no column for.
    welcome->IntroduceCallback(APIResponse(rows[0].answer));
    EXPECT_EQ(player.Jobs, 7);
    EXPECT_FLOAT_EQ(player.FuelPrice, 1.5f);
    EXPECT_EQ(player.AdValue, 80);
    EXPECT_EQ(player.Token, "t-1");
    EXPECT_EQ(Company().StatSerial(), 4);
    EXPECT_TRUE(Company().Secure);
    // The promise is three adverts' worth: 3 × 80 = 240.
    EXPECT_EQ(rate->Description->Text(), "Like the game? Please rate us and get $240 in game funds!");
    // Cancelling the rating prompt settles it for good.
    Frames(10);
    // Escape counts as cancelling. The ten frames before it let the prompt fade in.
    Key(platform::Key::Escape);
    EXPECT_TRUE(player.Rated);
    EXPECT_FALSE(rate->IsOpen());
}

// On errNoProfile the company loses its id (back to -1) and its unique id, and a registration goes
// out at once. The name stays with the company but is left out of the request.
TEST_F(Server, AnUnknownProfileRegistersAgainKeepingItsName) {
    Company().SetID(12);
    Company().SetName(std::string("Acme Haulage"));
    Company().SetUniqueId(std::string("u-12"));
    welcome->IntroduceCallback(APIResponse(Answer({{"status", "error"}, {"error", "errNoProfile"}})));
    EXPECT_EQ(Company().ID(), -1);
    EXPECT_FALSE(Company().UniqueId().has_value());
    EXPECT_EQ(Company().Name(), "Acme Haulage");
    EXPECT_EQ(api->LastRequest()->Url(), "/save/");
    EXPECT_FALSE(api->LastRequest()->Data().Has("name"));  // a new registration names no profile

    // A transport failure is a message box.
    welcome->IntroduceCallback(APIResponse(Answer({{"status", "error"}, {"error", "HTTP Error"}})));
    Frames(1);
    MessageUI* box = MessageManager::Instance()->Message.Get();
    EXPECT_EQ(box->Title->Text(), "Info");
    EXPECT_EQ(box->Message->Text(), WelcomeSheet::kConnectionFailedText);
}

// In each vehicle list the first number is the vehicle's id and the last its mileage.
TEST_F(Server, OwnedItemsAndVehiclesFromTheServer) {
    LocalPlayer& player = LocalPlayer::Instance();
    auto* catalogue = Find<GameDataProperties>();
    welcome->IntroduceCallback(APIResponse(Answer(
        {{"status", "ok"}, {"items", List({5, 101})}, {"vehicles", List({List({5, 3, 12345}), List({0, 1, 20})})}})));
    EXPECT_TRUE(player.IsItem(101));
    EXPECT_FALSE(player.IsItem(3));
    EXPECT_TRUE(catalogue->GetVehicle(5)->Owned());
    // The list for vehicle 0 comes second, so its 20 replaces the 12345 given for vehicle 5.
    EXPECT_EQ(catalogue->GetVehicle(5)->Mileage(), 20);  // one mileage key serves every vehicle
    // The current truck (3) is not listed: the first listed becomes the player's.
    EXPECT_EQ(player.VehicleID, 5);
    // The garage must show the new truck too, not just the player's record.
    EXPECT_EQ(Find<GarageSheet>()->SpawnedId(), 5);
    EXPECT_EQ(player.Jobs, 1);
}

// A refused save must leave the company as it was created, whatever id or name the answer carries;
// only a success marks it as saved.
TEST_F(Server, ProfileSaveAnswers) {
    struct Row {
        JsonValue answer;
        const char* toast;
        bool saved;
    };
    // The taken-name toast quotes the company's own name, not the "Other" in the answer. An error
    // code without a text of its own is shown as it stands.
    const Row rows[] = {
        {Answer({{"status", "ok"}, {"id", 12}, {"name", "Acme"}, {"uniqueid", "u-9"}, {"savekey", "k-1"}}), "Saved", true},
        {Answer({{"status", "error"}, {"error", "errNameNotAvailable"}, {"name", "Other"}}),
         "Sorry 'Cargo Company Inc.' is taken!", false},
        {Answer({{"status", "error"}, {"error", "errNoAccess"}, {"id", 3}}), "Profile not available!", false},
        {Answer({{"status", "error"}, {"error", "errNoPassword"}}), "Enter password for profile!", false},
        {Answer({{"status", "error"}, {"error", "errOdd"}}), "errOdd", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toast);
        // A fresh profile for each row: the first row gives the company an id and a name, and the
        // refusals after it expect -1 and the default name.
        LocalPlayer::Instance().SetActiveProfile(LocalPlayer::CreateNewProfile());
        welcome->SaveProfileCallback(APIResponse(row.answer));
        EXPECT_EQ(Toasts(), std::vector<std::string>{row.toast});
        EXPECT_EQ(Company().Saved(), row.saved);
        EXPECT_EQ(api->LastRequest()->Url(), "/introduce/");  // every answer introduces again
        if (!row.saved) {
            EXPECT_EQ(Company().ID(), -1);
            EXPECT_EQ(Company().Name(), "Cargo Company Inc.");
        }
    }
    // The last row was a refusal on a new profile, so the success is fed again to check the
    // members it fills in.
    welcome->SaveProfileCallback(APIResponse(rows[0].answer));
    EXPECT_EQ(Company().ID(), 12);
    EXPECT_EQ(Company().Name(), "Acme");
    EXPECT_EQ(Company().UniqueId(), "u-9");
    EXPECT_EQ(Company().SaveKey(), "k-1");
}

// Goes through four answers in turn: refused, accepted without a save, a save with the wrong
// digest, and the same save with the right one.
TEST_F(Server, AServerSaveIsTakenOnlyWithItsDigest) {
    LocalPlayer& player = LocalPlayer::Instance();
    welcome->GetSaveCallback(APIResponse(Answer({{"status", "error"}, {"error", "errNoAccess"}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Unable to access server save game"});
    // With no save in the answer the save key is still taken over, and the player is told nothing.
    welcome->GetSaveCallback(APIResponse(Answer({{"status", "ok"}, {"savekey", "k-2"}})));
    EXPECT_EQ(Company().SaveKey(), "k-2");
    EXPECT_EQ(Toasts(), std::vector<std::string>{});

    // The save is the player's own present state with one change, truck 1 instead of 3, so the
    // truck alone shows whether it was loaded.
    JsonValue save = player.PrepareSaveData(Find<GameDataProperties>());
    save.Set("VehicleID", 1);
    std::string text = platform::JsonWrite(save);
    std::string encoded = platform::Base64Encode(text);
    // The digest is taken over the plain JSON text, not its Base64 form, and depends on the
    // request manager's Offset. Both forms must come from the same string, or the digest will not
    // match.
    std::string digest = LocalPlayer::GetSaveSerial(text, SaveSettings::Current().DigestText, api->Offset);
    welcome->GetSaveCallback(
        APIResponse(Answer({{"status", "ok"}, {"save", encoded}, {"kv", "wrong"}, {"savekey", "k-2"}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Unable to load server save game!"});
    EXPECT_EQ(player.VehicleID, 3);
    welcome->GetSaveCallback(
        APIResponse(Answer({{"status", "ok"}, {"save", encoded}, {"kv", digest}, {"savekey", "k-2"}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Server save game loaded!"});
    EXPECT_EQ(player.VehicleID, 1);
    EXPECT_EQ(Find<GarageSheet>()->SpawnedId(), 1);
}

// An answer of errRated settles the rating just as a success does, but brings no money; another
// error leaves it open and shows its code.
TEST_F(Server, RatingAnswersAndTheAdvertBonus) {
    LocalPlayer& player = LocalPlayer::Instance();
    welcome->OnRateOk();
    EXPECT_EQ(api->LastRequest()->Url(), "/rate/");
    welcome->RateCallback(APIResponse(Answer({{"status", "error"}, {"error", "errBusy"}, {"funds", 9}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"errBusy"});
    EXPECT_FALSE(player.Rated);
    welcome->RateCallback(APIResponse(Answer({{"status", "error"}, {"error", "errRated"}})));
    EXPECT_TRUE(player.Rated);
    // Neither refusal has touched the funds, not even the first, which carried 9.
    EXPECT_EQ(player.Funds(), 100);
    // Put back so that the next check shows the success itself setting it.
    player.Rated = false;
    welcome->RateCallback(APIResponse(Answer({{"status", "ok"}, {"funds", 777}})));
    EXPECT_TRUE(player.Rated);
    EXPECT_EQ(welcome->Funds->Text(), "777");

    player.SetFunds(1000);
    // The answer holds the new total, while the toast names the gain: 1500 − 1000 = 500.
    welcome->OnBuyAdCompleted(APIResponse(Answer({{"status", "ok"}, {"funds", 1500}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"500 added!"});
    EXPECT_EQ(welcome->Funds->Text(), "1500");
    // A failed answer's funds are ignored, so the 1500 stays.
    welcome->OnBuyAdCompleted(APIResponse(Answer({{"status", "error"}, {"funds", 1}})));
    EXPECT_EQ(player.Funds(), 1500);
}

TEST_F(Server, FuelShownAndBought) {
    struct Row {
        float fuel, tank;
        int percent;
    };
    // The percentage is rounded: 31 of 60 is 51.7 and shows as 52. More fuel than the tank holds
    // stops at 100, and a tank of size 0 gives 0 instead of a division by zero.
    for (const Row& row : {Row{30, 60, 50}, Row{31, 60, 52}, Row{15, 60, 25}, Row{90, 60, 100}, Row{10, 0, 0}})
        EXPECT_EQ(WelcomeSheet::FuelPercent(row.fuel, row.tank), row.percent) << row.fuel << " of " << row.tank;

    VehicleProperties* truck = Find<GameDataProperties>()->GetVehicle(3);  // 400 litres
    // Of 400 litres, 200 is 50% and already yellow, 204 is 51% and still white, and 100 is 25% and
    // already red: both limits belong to the lower colour.
    const std::pair<float, Color> colours[] = {
        {200, Color(1.0f, 0.85f, 0.15f, 1)}, {204, Color::White()}, {100, Color(1.0f, 0.25f, 0.2f, 1)}};
    for (auto [litres, colour] : colours) {
        truck->SetFuel(litres);
        welcome->UpdateFuelUI(truck);
        EXPECT_EQ(welcome->FuelLevel->GetColor(), colour) << litres;
        EXPECT_EQ(welcome->FuelBtn->NormalColor(), colour) << litres;
    }

    // 20.7 litres at 1.5: 20 × 1.5 × 1.05 = 31.5, so 31 is charged and 20 litres go in.
    truck->SetFuel(100);
    LocalPlayer::Instance().SetFunds(100);
    // The arguments are litres, tank size and price per litre. From 100 in funds 31 is paid,
    // leaving 69, and the tank goes from 100 to 120 litres, which is 30% of 400.
    welcome->OnBuyFuelCallback(20.7f, 400, 1.5f);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 69);
    EXPECT_EQ(truck->Fuel(), 120);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Fuel added!"});
    EXPECT_EQ(welcome->FuelLevel->Text(), "30%");
    // Too dear: nothing is bought, and the player is told.
    welcome->OnBuyFuelCallback(300, 400, 1.5f);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 69);
    EXPECT_EQ(truck->Fuel(), 120);
    // Only the last toast is compared, so others may come before it.
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough money!");
    // The advert fill stops at the tank's size.
    welcome->OnAdFuelCallback(500);
    EXPECT_EQ(truck->Fuel(), 400);
}

// The same purchase as above, but through the real buttons and slider, so it also checks that the
// dialog passes on litres and price correctly.
TEST_F(Server, TheRefillBuysFuelThroughTheFuelDialog) {
    VehicleProperties* truck = Find<GameDataProperties>()->GetVehicle(3);  // 100 of 400 litres
    LocalPlayer::Instance().SetFunds(500);
    LocalPlayer::Instance().FuelPrice = 1.5f;
    ASSERT_TRUE(welcome->FuelBtn->Object()->ActiveSelf());
    Click("FuelBtn");
    auto* dialog = Find<BuyFuelUI>();
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_FLOAT_EQ(dialog->Tank->Value(), 0.25f);  // the tank as it is
    // The slider is a share of the tank: 0.5 of 400 is 200 litres, and the 100 already there are
    // not paid for again.
    dialog->Tank->SetValue(0.5f);                   // 100 litres more
    Frames(1);
    Click("Pay");
    // 100 × 1.5 × 1.05 = 157.5: 157 charged.
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 343);
    EXPECT_EQ(truck->Fuel(), 200);
    EXPECT_EQ(welcome->FuelLevel->Text(), "50%");
    EXPECT_EQ(welcome->Funds->Text(), "343");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Fuel added!"});

    // Without a fuel dialog the refill button is not offered.
    welcome->ShowFuelDialog = nullptr;
    Seconds(1);
    Click("Options");
    Click("BackButton");
    EXPECT_FALSE(welcome->FuelBtn->Object()->ActiveSelf());
}

// A record stays in the company's list until the server has taken it or refused it with errStat;
// after another error such as errBusy it is kept.
TEST_F(Server, StatisticsAnswersDropTheRecordOnlyWhenDoneOrRefusedForGood) {
    auto* manager = Find<MenuGameManager>();
    struct Row {
        JsonValue answer;
        bool dropped;
        int32_t serial;
    };
    // The serial is taken only from a success that has one: the second row lacks it and the third
    // is an error, so both keep the 3.
    const Row rows[] = {
        {Answer({{"status", "ok"}, {"serial", 8}}), true, 8},
        {Answer({{"status", "ok"}}), true, 3},
        {Answer({{"status", "error"}, {"error", "errStat"}, {"serial", 9}}), true, 3},
        {Answer({{"status", "error"}, {"error", "errBusy"}}), false, 3},
    };
    for (const Row& row : rows) {
        Company().SetStatSerial(3);
        // Starts from an empty list, so the size afterwards is 1 or 0 depending on the single
        // record added next.
        Company().SetStats(JsonValue::MakeList());
        ::Stats record = Company().AddStats();
        manager->SyncStatsCallback(APIResponse(row.answer), record);
        EXPECT_EQ(Company().Stats().Size(), row.dropped ? 0u : 1u);
        EXPECT_EQ(Company().StatSerial(), row.serial);
    }
}

// News is split into one toast per line and followed by a new introduction; a failure shows its
// error code.
TEST_F(Server, NewsAnswersAndTheAdvertBonus) {
    Company().SetSaved(true);
    welcome->OnInfoCompleted(APIResponse(Answer({{"status", "ok"}, {"data", "One\nTwo"}})));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(api->LastRequest()->Url(), "/introduce/");
    welcome->OnInfoCompleted(APIResponse(Answer({{"status", "error"}, {"error", "errDown"}})));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"errDown"});

    LocalPlayer::Instance().SetFunds(100);
    // The bonus is booked at once, with no server answer fed in, and the label follows.
    welcome->GetRewardBonus();
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 100 + BVKMenuSheet::kAdBonus);
    EXPECT_EQ(LocalPlayer::Instance().AdConf, 1);
    EXPECT_EQ(welcome->Funds->Text(), std::to_string(100 + BVKMenuSheet::kAdBonus));
    welcome->DoBuyAd();
    EXPECT_EQ(api->LastRequest()->Url(), "/ad/");
}

}  // namespace
}  // namespace menu_test
