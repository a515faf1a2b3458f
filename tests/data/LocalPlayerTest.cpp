/*
 * Saves, restarts and reloads a LocalPlayer against the fixture's key-value store, then checks
 * which values return, which text was written and what remains when that text is damaged. Loading
 * has a fixed order: Load first, then Load1 with the catalogue. Part of the state is in one JSON
 * text under "save", while funds, fuel, jobs, owned items and the current job have keys of their
 * own and survive a broken save. A save from the server takes another path, LoadServerSave, which
 * compares a digest before it changes the player.
 */
#include <functional>
#include <set>
#include <tuple>

#include "DataTestFixture.h"
#include "data/AccessoryProperties.h"
#include "data/Job.h"
#include "data/KVTools.h"
#include "data/VehicleProperties.h"
#include "platform/log/Log.h"

using platform::JsonValue;

namespace {

// Adds a catalogue and a simulated restart to DataTest. Restart replaces gdp, so a test must fetch
// its vehicles through gdp again afterwards instead of keeping an earlier VehicleProperties
// pointer.
class SaveTest : public DataTest {
protected:
    SaveTest() : gdp(BuildCatalogue()) {}

    // What a restart does: a fresh player and catalogue, then the menu's load sequence.
    bool Restart() {
        // The store is left alone, so whatever the new player and catalogue hold beyond their
        // defaults has come from it.
        LocalPlayer::ResetInstance();
        DropCatalogue();
        gdp = BuildCatalogue();
        Player().Load();
        // The result tells whether a usable save was found: false for an empty store or a broken
        // text, even though the loose keys have been read by then.
        return Player().Load1(gdp);
    }

    // Every text value the store holds, to search for what must never be written.
    std::string AllStoredText() {
        // An absent key adds just a line break, and the breaks keep a search from matching across
        // two values.
        std::string all;
        for (const char* key : {"save", "MenuData", "uniqueid", "Used_destion_i", "JobPickup", "JobDes"})
            all += store->GetString(key, "") + "\n";
        return all;
    }

    GameDataProperties* gdp;
};

TEST_F(SaveTest, EveryFieldSurvivesARestart) {
    // One field or group of fields: set runs before the save, check after the restart.
    struct Row {
        const char* name;
        std::function<void(LocalPlayer&, GameDataProperties&)> set;
        std::function<void(LocalPlayer&, GameDataProperties&)> check;
    };
    // All rows share one save, so a row must not disturb the values of another. The version row
    // sets a global flag instead of a player field and finds it again as the ending of
    // SaveGameVersion.
    const Row rows[] = {
        {"volumes", [](LocalPlayer& p, auto&) { p.SoundFxVolume = 0.25f; p.MusicVolume = 0.5f; },
         [](LocalPlayer& p, auto&) { EXPECT_FLOAT_EQ(p.SoundFxVolume, 0.25f); EXPECT_FLOAT_EQ(p.MusicVolume, 0.5f); }},
        {"vehicle", [](LocalPlayer& p, auto&) { p.VehicleID = 2; }, [](LocalPlayer& p, auto&) { EXPECT_EQ(p.VehicleID, 2); }},
        {"rated", [](LocalPlayer& p, auto&) { p.Rated = true; }, [](LocalPlayer& p, auto&) { EXPECT_TRUE(p.Rated); }},
        {"camera", [](LocalPlayer& p, auto&) { p.DriveCam = 1; }, [](LocalPlayer& p, auto&) { EXPECT_EQ(p.DriveCam, 1); }},
        {"traffic", [](LocalPlayer& p, auto&) { p.Traffic = false; }, [](LocalPlayer& p, auto&) { EXPECT_FALSE(p.Traffic); }},
        {"gearbox", [](LocalPlayer& p, auto&) { p.Gearbox = GearboxType::eManual; },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Gearbox, GearboxType::eManual); }},
        {"spawn", [](LocalPlayer& p, auto&) { p.Spawn = "3_4 ZRNorth"; },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Spawn, "3_4 ZRNorth"); }},
        {"input", [](LocalPlayer& p, auto&) { p.InputMode = InputMode::eWheel; },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.InputMode, InputMode::eWheel); }},
        {"quality", [](LocalPlayer& p, auto&) { p.GameQuality = BVKQuality::eLow; },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.GameQuality, BVKQuality::eLow); }},
        {"jobs", [](LocalPlayer& p, auto&) { p.Jobs = 9; }, [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Jobs, 9); }},
        {"funds", [](LocalPlayer& p, auto&) { p.SetFunds(1234); }, [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Funds(), 1234); }},
        {"version", [](LocalPlayer&, auto&) { BVKGlobals::Beta = true; },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.SaveGameVersion, std::string("v1.0Beta")); }},
        {"owned set",
         [](LocalPlayer& p, auto&) { p.ClearItems(); for (int id : {3, 11, 41}) p.AddItem(id); },
         [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Items(), (std::set<int32_t>{3, 11, 41})); }},
        {"profile",
         [](LocalPlayer& p, auto&) {
             Profile& pr = p.ActiveProfile();
             pr.SetName("Haulers Ltd");
             pr.SetID(77);
             pr.SetUniqueId("u-77");
             pr.SetSaveKey("sk-1");
             pr.SetSaved(true);
             pr.SetStatSerial(5);
             // The Stats object is returned by value but refers to the record inside the profile,
             // so the setters below change what gets saved even though s itself goes out of scope.
             Stats s = pr.AddStats();
             s.SetDistance(5000);
             s.SetFuel(12.5f);
             s.SetVehicleId(2);
         },
         [](LocalPlayer& p, auto&) {
             Profile& pr = p.ActiveProfile();
             EXPECT_EQ(pr.Name(), std::string("Haulers Ltd"));
             EXPECT_EQ(pr.ID(), 77);
             EXPECT_EQ(pr.UniqueId(), std::string("u-77"));
             EXPECT_EQ(pr.SaveKey(), std::string("sk-1"));
             EXPECT_TRUE(pr.Saved());
             EXPECT_EQ(pr.StatSerial(), 5);
             auto s = pr.GetNextStats();
             // An ASSERT, because the lines below dereference the optional.
             ASSERT_TRUE(s.has_value());
             EXPECT_EQ(s->Distance(), 5000);
             EXPECT_FLOAT_EQ(s->Fuel(), 12.5f);
             EXPECT_EQ(s->VehicleId(), 2);
         }},
        {"catalogue state",
         [](LocalPlayer&, GameDataProperties& g) {
             VehicleProperties* v = g.GetVehicle(0);
             v->SetActiveEngine(11);
             v->SetActiveWheel(21);
             v->SetActivePaint(31);
             v->SetFuel(123.5f);
             v->SetAccessory(AccessoryType::eExhaust, 41);
             v->SetAccessory(AccessoryType::eRoofbar, 42);
             // Only the paint of this vehicle is changed, which lets the check see what an
             // untouched fuel level reads as after loading.
             g.GetVehicle(2)->SetActivePaint(32);
         },
         [](LocalPlayer&, GameDataProperties& g) {
             VehicleProperties* v = g.GetVehicle(0);
             EXPECT_EQ(v->ActiveEngine(), 11);
             EXPECT_EQ(v->ActiveWheel(), 21);
             EXPECT_EQ(v->ActivePaint(), 31);
             EXPECT_FLOAT_EQ(v->FuelLevel(), 123.5f);
             // The array is indexed by accessory type: the exhaust 41 is in slot 0, the roofbar 42
             // in slot 3, and 0 marks an empty slot.
             EXPECT_EQ(v->Accessories(), (std::array<int32_t, 5>{41, 0, 0, 42, 0}));
             EXPECT_EQ(g.GetVehicle(2)->ActivePaint(), 32);
             EXPECT_FLOAT_EQ(g.GetVehicle(2)->FuelLevel(), 100.0f);  // never filled: not its tank of 200
         }},
        // After the catalogue row: a vehicle's fuel is also the player's one fuel value.
        {"fuel", [](LocalPlayer& p, auto&) { p.Fuel = 42; }, [](LocalPlayer& p, auto&) { EXPECT_EQ(p.Fuel, 42); }},
    };
    // The setters run in table order before the single save, so the fuel row's 42 replaces what
    // the vehicle's 123.5 did to the player's value.
    for (const auto& row : rows) row.set(Player(), *gdp);
    Player().Save(gdp);
    ASSERT_TRUE(Restart());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.check(Player(), *gdp);
    }
}

TEST_F(SaveTest, SaveObjectKeysInOrder) {
    // The order of the keys is part of the expectation, so adding or moving a member means
    // changing this list. Funds, fuel, jobs and owned items are absent because they are stored
    // under separate keys.
    JsonValue save = Player().PrepareSaveData(gdp);
    EXPECT_EQ(save.Keys(), (std::vector<std::string>{"Version", "MusicVolume", "SoundFxVolume", "VehicleID",
                                                     "InputMode", "Quality", "Gearbox", "Spawn", "Rated", "DriveCam",
                                                     "Traffic", "Profile", "GameData"}));
    // The text meant for the server leaves the profile out, unlike the local save.
    EXPECT_FALSE(platform::JsonParse(Player().GetSaveForServer(gdp)).value.Has("Profile"));
}

TEST_F(SaveTest, TokensNeverReachTheStore) {
    Player().Token = "session-token-123";
    // Dict gives a handle to the profile's own dictionary, so setting the token on this local
    // variable changes the profile.
    JsonValue dict = Player().ActiveProfile().Dict();
    dict.Set("token", "profile-token-456");
    Player().Save(gdp);
    std::string stored = AllStoredText();
    EXPECT_EQ(stored.find("session-token-123"), std::string::npos);
    EXPECT_EQ(stored.find("profile-token-456"), std::string::npos);
    // The token is left out of the written text only; the live profile still has it after the
    // save.
    EXPECT_EQ(KVTools::GetDictString("token", Player().ActiveProfile().Dict()), std::string("profile-token-456"));
    ASSERT_TRUE(Restart());
    // Since neither token was stored, the restarted player has none: nullopt for the field, and
    // the empty string of an absent key for the profile.
    EXPECT_EQ(Player().Token, std::nullopt);
    EXPECT_EQ(KVTools::GetDictString("token", Player().ActiveProfile().Dict()), std::string());
}

TEST_F(SaveTest, FirstRunOnAnEmptyStore) {
    // Load returns a dictionary even with nothing stored, so a caller that tests its result still
    // goes on to Load1, which then reports that there was no save.
    JsonValue gameData = Player().Load();
    EXPECT_TRUE(gameData.IsDict());
    EXPECT_FALSE(Player().Load1(gdp));
    EXPECT_EQ(Player().Funds(), 100);
    EXPECT_EQ(Player().Fuel, 100);
    EXPECT_EQ(Player().Jobs, 0);
    EXPECT_EQ(Player().VehicleID, 3);
    EXPECT_EQ(Player().ActiveProfile().Name(), std::string("Cargo Company Inc."));
    EXPECT_EQ(Player().ActiveProfile().ID(), -1);
    // With no key stored the list reads as {0}, whereas a stored empty text reads as an empty
    // list.
    EXPECT_EQ(Player().Used_destion_i(), (std::vector<int32_t>{0}));
}

TEST_F(SaveTest, BrokenSaveReadsAsDefaultsAndKeepsTheLooseKeys) {
    // 2 differs from the default of 3, so any part of the old save that still got through would
    // show.
    Player().VehicleID = 2;
    Player().Save(gdp);
    const std::string good = store->GetString("save");
    // The halved save and the unclosed object have readable members before the break, such as a
    // VehicleID of 5. Expecting the default shows that a broken text is dropped as a whole, not
    // applied up to the error.
    const std::string rows[] = {good.substr(0, good.size() / 2), "[1, 2]", "not json", "{\"VehicleID\": 5,", "\xff\xfe{}"};
    for (const std::string& broken : rows) {
        SCOPED_TRACE(broken);
        store->SetString("save", broken);
        store->SetString("MenuData", R"({"3":true,"12":true})");
        store->SetInt("Funds", 555);
        store->SetInt("Fuel", 33);
        store->SetInt("Jobs", 4);
        store->SetString("Used_destion_i", "1,2");
        store->SetInt("Mileage", 77);

        // False here speaks of the "save" text alone; the loose keys set above must still be
        // loaded, as the checks below show.
        EXPECT_FALSE(Restart());
        EXPECT_EQ(Player().VehicleID, 3);
        EXPECT_FLOAT_EQ(Player().MusicVolume, 1.0f);
        EXPECT_TRUE(Player().Traffic);
        EXPECT_EQ(Player().ActiveProfile().Name(), std::string("Cargo Company Inc."));
        EXPECT_EQ(Player().Items(), (std::set<int32_t>{3, 12}));
        EXPECT_EQ(Player().Funds(), 555);
        EXPECT_EQ(Player().Fuel, 33);
        EXPECT_EQ(Player().Jobs, 4);
        EXPECT_EQ(Player().Used_destion_i(), (std::vector<int32_t>{1, 2}));
        // Loading must not overwrite the text it could not read, nor remove other keys such as
        // "Mileage".
        EXPECT_EQ(store->GetString("save"), broken);
        EXPECT_EQ(store->GetInt("Mileage"), 77);
    }
}

TEST_F(SaveTest, SaveTextReadsLeniently) {
    struct Row {
        const char* save;
        const char* menuData;
        std::function<void(LocalPlayer&)> check;
    };
    platform::Log::SetEchoToStderr(false);
    // A member of the wrong type reads as zero or empty, not as the default: a VehicleID of 4.0
    // becomes 0, not 3. A Rated of 2 is false, although GetDictBool takes nonzero integers as
    // true. In "MenuData", a key that is not a number is skipped, and a list in place of the
    // object gives an empty set.
    const Row rows[] = {
        {R"({"VehicleID": 4.0})", "{}", [](LocalPlayer& p) { EXPECT_EQ(p.VehicleID, 0); }},
        {R"({"Rated": 2})", "{}", [](LocalPlayer& p) { EXPECT_FALSE(p.Rated); }},
        {R"({"Traffic": 1})", "{}", [](LocalPlayer& p) { EXPECT_TRUE(p.Traffic); }},
        {R"({"Spawn": 5})", "{}", [](LocalPlayer& p) { EXPECT_EQ(p.Spawn, ""); }},
        {R"({"Profile": "not an object"})", "{}",
         [](LocalPlayer& p) { EXPECT_EQ(p.ActiveProfile().Name(), std::string("Cargo Company Inc.")); }},
        // No "GameData": the owned set is still read.
        {R"({"VehicleID": 2})", R"({"3":true,"x":true,"41":true})",
         [](LocalPlayer& p) { EXPECT_EQ(p.Items(), (std::set<int32_t>{3, 41})); }},
        {R"({"VehicleID": 2})", "[3]", [](LocalPlayer& p) { EXPECT_TRUE(p.Items().empty()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.save);
        // Each row starts from a new player, so nothing loaded by the row before can satisfy its
        // check.
        LocalPlayer::ResetInstance();
        Player().Traffic = false;  // a save without "Traffic" keeps the current flag
        Player().AddItem(99);      // and the owned set is replaced, not merged
        store->SetString("save", row.save);
        store->SetString("MenuData", row.menuData);
        // As the menu loads: the second step runs only when the first gave an object, so a
        // save without "GameData" must still give one, or the owned set would never be read.
        ASSERT_TRUE(Player().Load().IsDict());
        // Odd member types do not make a save unusable; the text only has to parse as an object.
        EXPECT_TRUE(Player().Load1(gdp));
        EXPECT_FALSE(Player().IsItem(99));
        if (std::string(row.save).find("Traffic") == std::string::npos) {
            EXPECT_FALSE(Player().Traffic);
        }
        row.check(Player());
    }
    platform::Log::SetEchoToStderr(true);
}

TEST_F(SaveTest, JobsCountWrittenByDeliveriesIsReadAtLoad) {
    store->SetInt("Jobs", 6);
    // Load alone is enough for the jobs count, which has its own key and needs no catalogue.
    Player().Load();
    EXPECT_EQ(Player().Jobs, 6);
}

TEST_F(SaveTest, LooseKeys) {
    Player().SetFunds(250);
    EXPECT_EQ(store->GetInt("Funds"), 250);  // at once, without a save
    Player().SetDistance_Use(1200);
    Player().SetFuel_Use(3.5f);
    EXPECT_EQ(Player().Distance_Use(), 1200);
    EXPECT_FLOAT_EQ(Player().Fuel_Use(), 3.5f);

    std::vector<int32_t> used(48);
    for (int i = 0; i < 48; ++i) used[static_cast<size_t>(i)] = i;
    Player().SetUsed_destion_i(used);
    EXPECT_EQ(Player().Used_destion_i(), used);
    // 48 entries are kept in full; with a 49th the whole list is stored as an empty text instead
    // of being cut to 48.
    used.push_back(48);
    Player().SetUsed_destion_i(used);
    // The fallback "0" tells the cases apart: a deleted key would give "0", so "" proves that an
    // empty text was written.
    EXPECT_EQ(store->GetString("Used_destion_i", "0"), "");
    EXPECT_TRUE(Player().Used_destion_i().empty());
    platform::Log::SetEchoToStderr(false);
    store->SetString("Used_destion_i", "1,x,3");
    // An entry that is not a number is skipped and the ones after it are still read.
    EXPECT_EQ(Player().Used_destion_i(), (std::vector<int32_t>{1, 3}));
    platform::Log::SetEchoToStderr(true);

    Job job(331448, 12, "Frozen Fish", 18000, 1, 8, 64);
    job.SetPickup("4_5");
    job.SetDestination("9_9");
    Player().SaveJobs(job);
    EXPECT_EQ(store->GetInt("JobID"), 331448);
    EXPECT_EQ(store->GetInt("JobCargoID"), 12);
    EXPECT_EQ(store->GetString("JobPickup"), "4_5");
    EXPECT_EQ(store->GetString("JobDes"), "9_9");
    EXPECT_EQ(store->GetInt("JobLightT"), 1);
    EXPECT_EQ(store->GetInt("JobCargoType"), 64);
    // SavedJob builds a job from the separate keys, so the tuple shows that each constructor
    // argument reached its own key. The light truck flag goes in as 1, is stored as an integer and
    // comes back as true.
    std::shared_ptr<Job> back = Player().SavedJob();
    EXPECT_EQ(std::make_tuple(back->ID(), back->CargoID(), back->Name(), back->Weight(), back->LightTruck(),
                              back->TrailerType(), back->CargoType(), back->Pickup(), back->Destination()),
              std::make_tuple(331448, 12, std::string("Frozen Fish"), 18000, true, 8, 64, std::string("4_5"),
                              std::string("9_9")));

    // A job stored before name, weight and trailer type were kept reads the old fixed values.
    for (const char* key : {"JobName", "JobWeight", "JobTrailerType"}) store->DeleteKey(key);
    // The fallbacks apply key by key: ID and destination still come from the store.
    back = Player().SavedJob();
    EXPECT_EQ(std::make_tuple(back->ID(), back->Name(), back->Weight(), back->TrailerType(), back->Destination()),
              std::make_tuple(331448, std::string("OLED TV's"), 3000, 2, std::string("9_9")));
}

TEST_F(SaveTest, SaveSerialKnownAnswer) {
    // Pins how the three texts are combined and hashed. The next test signs its data with
    // GetSaveSerial itself, so it would go on passing if the formula changed; this fixed value
    // would not.
    EXPECT_EQ(LocalPlayer::GetSaveSerial("save", "key", "OFS"), "C0nlqk7Uo0uwRZxOBL9O8Q==");
}

TEST_F(SaveTest, ServerSaveIsCheckedBeforeAnythingChanges) {
    const std::string offset = "off";
    // The 6 is captured in goodText and the player then reset to the default 3, so the vehicle
    // number later shows whether a server save was applied.
    LocalPlayer::Instance().VehicleID = 6;
    const std::string goodText = Player().GetSaveForServer(gdp);
    LocalPlayer::ResetInstance();
    auto b64 = [](const std::string& s) { return KVTools::GetBase64(KVTools::Bytes(s.begin(), s.end())); };
    // Builds the server's answer: the save text in base64, its digest under "kv" and a new save
    // key.
    auto serverSave = [&](const std::string& text, JsonValue kv) {
        JsonValue d = JsonValue::MakeDict();
        d.Set("save", b64(text));
        d.Set("kv", kv);
        d.Set("savekey", "SK-NEW");
        return d;
    };
    // DigestText is read at the time of the call, so the same text gets another digest once the
    // setting changes.
    auto digest = [&](const std::string& text) {
        return JsonValue(LocalPlayer::GetSaveSerial(text, SaveSettings::Current().DigestText, offset));
    };
    struct Row {
        const char* name;
        JsonValue data;
    };
    // The digest belongs to the good text; only the encoded save is spoiled afterwards.
    JsonValue notBase64 = serverSave(goodText, digest(goodText));
    notBase64.Set("save", "@@not base64@@");
    // The empty text has a correct digest, as do the rows with bad UTF-8 and with a list, so a
    // matching digest alone is not enough to be accepted.
    JsonValue empty = serverSave("", digest(""));
    const Row refused[] = {
        {"wrong digest", serverSave(goodText, digest(goodText + " "))},
        {"digest not a text", serverSave(goodText, JsonValue(int64_t{5}))},
        {"not base64", notBase64},
        {"not UTF-8", serverSave("\xff\xfe{}", digest("\xff\xfe{}"))},
        {"not an object", serverSave("[1]", digest("[1]"))},
        {"empty", empty},
    };
    platform::Log::SetEchoToStderr(false);
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(Player().LoadServerSave(row.data, gdp, offset));
        EXPECT_EQ(Player().VehicleID, 3);
        // The new save key must not be taken over from a refused answer either.
        EXPECT_EQ(Player().ActiveProfile().SaveKey(), std::nullopt);
    }

    // The digest text is a setting: an upload signed with the default is refused under another.
    JsonValue signedWithDefault = serverSave(goodText, digest(goodText));
    // signedWithDefault was built before this line and keeps the old digest. The call that must
    // succeed below computes its digest afterwards, with the new setting.
    SaveSettings::Current().DigestText = "Qq";
    EXPECT_FALSE(Player().LoadServerSave(signedWithDefault, gdp, offset));
    platform::Log::SetEchoToStderr(true);
    EXPECT_TRUE(Player().LoadServerSave(serverSave(goodText, digest(goodText)), gdp, offset));
    EXPECT_EQ(Player().VehicleID, 6);
    EXPECT_EQ(Player().ActiveProfile().SaveKey(), std::string("SK-NEW"));
}

}  // namespace
