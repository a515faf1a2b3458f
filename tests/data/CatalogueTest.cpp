/*
 * Tests the catalogue of vehicles, their options, trailers and cargos, first on a small hand-made
 * one and then on the shipped content. Whether something is owned follows from its price, its id
 * and the player's set of item ids, and vehicles and options share that one set. That is why
 * several tests turn on id 0 and on ids being unique. Other tests take the active choices out to
 * the save section and back, and feed the loader damaged documents. The last one checks the
 * shipped data against the limits the game relies on.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "DataTestFixture.h"
#include "data/AccessoryProperties.h"
#include "data/CargoProperties.h"
#include "data/EngineProperties.h"
#include "data/KVTools.h"
#include "data/PaintProperties.h"
#include "data/TrailerProperties.h"
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "platform/log/Log.h"

using platform::JsonValue;

namespace {

// The base class sets up the runtime, store and player first, so the catalogue can already be
// built in the initializer. The members are public because the table's functions reach them
// through a Catalogue reference, which protected access would not allow from a test's derived
// class. gdp is borrowed: the catalogue lives on a scene object.
class Catalogue : public DataTest {
public:
    Catalogue() : gdp(BuildCatalogue()) {}
    VehicleProperties* Zero() { return gdp->GetVehicle(0); }
    GameDataProperties* gdp;
};

TEST_F(Catalogue, OwnershipRules) {
    struct Row {
        const char* name;
        std::function<bool(Catalogue&)> owned;
        std::set<int32_t> items;
        bool expected;
    };
    // Each helper takes an id and returns a check that holds its own copy of it, so the checks run
    // later, once the row's items are in place.
    auto engine = [](int id) { return [id](Catalogue& c) { return c.Zero()->GetEngine(id)->Owned(); }; };
    auto paint = [](int id) { return [id](Catalogue& c) { return c.Zero()->GetPaint(id)->Owned(); }; };
    auto vehicle = [](int id) { return [id](Catalogue& c) { return c.gdp->GetVehicle(id)->Owned(); }; };
    auto unsetOption = [](Catalogue& c) {
        auto* o = c.Zero()->Object()->CreateChild("loose")->AddComponent<WheelProperties>();
        return o->Owned();  // id -1, price 0
    };
    // A price below zero means not sold, which counts as owned. An option with id 0 is stock and
    // owned without being in the set; anything else must be in it. Vehicle 0 costs 500 and gets no
    // stock exception, so it needs id 0 in the set.
    const Row rows[] = {
        {"stock engine, empty set", engine(0), {}, true},
        {"sold engine, empty set", engine(11), {}, false},
        {"sold engine, in set", engine(11), {11}, true},
        {"paint not sold", paint(32), {}, true},
        {"unset option id", unsetOption, {}, false},
        {"vehicle 0 has no stock exception", vehicle(0), {}, false},
        {"vehicle 0 in set", vehicle(0), {0}, true},
        {"vehicle not sold", vehicle(2), {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one player, so the items of the row before must go first.
        Player().ClearItems();
        for (int32_t id : row.items) Player().AddItem(id);
        EXPECT_EQ(row.owned(*this), row.expected);
    }
}

TEST_F(Catalogue, SettingOwnershipOnlyMovesIdsAboveZero) {
    Player().AddItem(0);  // vehicle 0 owned: id 0 shares the set
    // Giving up the stock paint must leave id 0 alone, or the player would lose vehicle 0 with it.
    Zero()->GetPaint(0)->SetOwned(false);
    EXPECT_TRUE(Player().IsItem(0));
    Zero()->GetEngine(11)->SetOwned(true);
    EXPECT_TRUE(Player().IsItem(11));
    Zero()->GetEngine(11)->SetOwned(false);
    EXPECT_FALSE(Player().IsItem(11));
    gdp->GetVehicle(2)->SetOwned(true);
    EXPECT_TRUE(Player().IsItem(2));
}

TEST_F(Catalogue, LookupsReadUnknownIdsAsNone) {
    EXPECT_EQ(gdp->GetVehicle(0)->Name, "Zero");
    EXPECT_EQ(gdp->GetVehicle(2)->Name, "Two");
    // Id 1 is a gap between two vehicles, while 3 and 100 lie past the last one; both kinds read
    // as null.
    for (int id : {-1, 1, 3, 100}) EXPECT_EQ(gdp->GetVehicle(id), nullptr) << id;
    for (int id : {-1, 3, 4}) EXPECT_EQ(gdp->GetTrailer(id), nullptr) << id;
    EXPECT_EQ(gdp->GetTrailer(1)->Type, TrailerType::Tanker);
    EXPECT_EQ(gdp->GetCargo(4)->ID, 4);
    EXPECT_EQ(gdp->GetCargo(99), nullptr);
    EXPECT_EQ(Zero()->GetEngine(99), nullptr);
    // An active id the vehicle lacks falls back to the stock option.
    Zero()->SetActiveEngine(99);
    ASSERT_NE(Zero()->GetEngine(), nullptr);
    EXPECT_EQ(Zero()->GetEngine()->ID, 0);
}

TEST_F(Catalogue, TrailerTemplatesByKind) {
    std::set<std::string> seen;
    // 200 draws from three templates practically never miss one. A failed draw would add "none" to
    // the set and break the comparison.
    for (int i = 0; i < 200; ++i) seen.insert(gdp->GetTrailerPrefab(TrailerType::Freezer).value_or("none"));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(gdp->GetTrailerPrefab(TrailerType::Tanker), std::string("t1"));  // the empty tanker is passed over
    EXPECT_EQ(gdp->GetTrailerPrefab(TrailerType::Logs), std::nullopt);
}

TEST_F(Catalogue, UpdateActiveItemsPutsUnownedOptionsBackToStock) {
    // The result tells whether anything was changed: nothing at first, and nothing again on the
    // second pass at the end.
    EXPECT_FALSE(gdp->UpdateActiveItems());
    Zero()->SetActiveWheel(21);
    Zero()->SetActivePaint(32);  // not sold: owned
    Zero()->SetAccessory(AccessoryType::eExhaust, 41);
    Zero()->SetAccessory(AccessoryType::eRoofbar, 42);  // not sold: owned
    EXPECT_TRUE(gdp->UpdateActiveItems());
    // Wheel 21 costs 50 and accessory 41 costs 10, and the player has neither, so both fall back
    // to 0.
    EXPECT_EQ(Zero()->ActiveWheel(), 0);
    EXPECT_EQ(Zero()->ActivePaint(), 32);
    EXPECT_EQ(Zero()->GetAccessory(AccessoryType::eExhaust), 0);
    EXPECT_EQ(Zero()->GetAccessory(AccessoryType::eRoofbar), 42);
    EXPECT_FALSE(gdp->UpdateActiveItems());
}

TEST_F(Catalogue, SaveSectionWritesOnlyWhatDiffers) {
    // Engine 0 holds 300, so this is the default level and no Fuel key is written.
    Zero()->SetFuel(300.0f);  // full tank of engine 0
    JsonValue record = gdp->Data().Get("Vehicles").At(0);
    // The comparison covers the order of the keys as well as their presence.
    EXPECT_EQ(record.Keys(), (std::vector<std::string>{"id", "Engine", "Wheel", "Paint"}));

    Zero()->SetActiveEngine(11);
    Zero()->SetFuel(123.5f);
    Zero()->SetAccessory(AccessoryType::eSunshade, 41);
    record = gdp->Data().Get("Vehicles").At(0);
    EXPECT_EQ(record.Keys(), (std::vector<std::string>{"id", "Engine", "Wheel", "Paint", "Fuel", "Accessories"}));
    EXPECT_FLOAT_EQ(KVTools::GetFloat(record.Get("Fuel")), 123.5f);
    // Accessories are stored by slot, and the sunshade is slot 4. The slot keeps the id it was
    // given, here that of an exhaust.
    EXPECT_EQ(record.Get("Accessories").At(4).AsInt(), 41);
}

TEST_F(Catalogue, ReadingTheSaveSectionIsLenient) {
    // Fills slots 3 and 4 beforehand. The saved list has three entries, which leave slots 0 to 2
    // at 41, 0 and 0, and the slots past its end must keep 42 and 41.
    Zero()->SetAccessory(AccessoryType::eRoofbar, 42);
    Zero()->SetAccessory(AccessoryType::eSunshade, 41);
    auto parsed = platform::JsonParse(R"({"Vehicles": [
        {"id": 0, "Engine": 11, "Wheel": 21, "Accessories": [41, "x", 0]},
        {"id": 1, "Engine": 0, "Wheel": 0},
        {"id": 7, "Engine": 0, "Wheel": 0},
        {"id": 2, "Fuel": "lots"}]})");
    ASSERT_TRUE(parsed.ok);
    // The echo switch is shared by the whole process, so it is turned back on right after the
    // call.
    platform::Log::SetEchoToStderr(false);
    gdp->SetData(parsed.value);
    platform::Log::SetEchoToStderr(true);
    EXPECT_EQ(Zero()->ID, 0);
    EXPECT_EQ(Zero()->ActiveEngine(), 11);  // not overwritten by the records of missing vehicles
    EXPECT_EQ(Zero()->ActiveWheel(), 21);
    EXPECT_EQ(Zero()->ActivePaint(), 0);
    // The tank is that of engine 11, 400, and not the 300 of engine 0, so the saved engine must be
    // in place before the fuel default is taken.
    EXPECT_FLOAT_EQ(Zero()->FuelLevel(), 400.0f);  // no "Fuel": the active engine's full tank
    EXPECT_EQ(Zero()->Accessories(), (std::array<int32_t, 5>{41, 0, 0, 42, 41}));
    // Text in place of a number counts as no fuel entry, which gives the full tank of 200.
    EXPECT_FLOAT_EQ(gdp->GetVehicle(2)->FuelLevel(), 200.0f);
}

TEST_F(Catalogue, VehicleFuelAndJobsGoThroughThePlayer) {
    Zero()->SetFuel(57.9f);
    EXPECT_FLOAT_EQ(Zero()->FuelLevel(), 57.9f);
    // The player holds whole units, so 57.9 is cut to 57 and not rounded to 58, while the vehicle
    // keeps the fraction.
    EXPECT_EQ(Player().Fuel, 57);
    EXPECT_EQ(Zero()->Fuel(), 57);
    Zero()->SetJobs(4);
    EXPECT_EQ(Player().Jobs, 4);
    Zero()->SetMileage(321);
    EXPECT_EQ(store->GetInt("Mileage"), 321);
    EXPECT_EQ(gdp->GetVehicle(2)->Mileage(), 321);  // one key for every vehicle
}

TEST_F(Catalogue, DamagedDocumentsAreSkippedNotFatal) {
    // Destroys the fixture's catalogue, so gdp must not be used from here on.
    DropCatalogue();
    platform::LogCapture log;
    platform::Log::SetEchoToStderr(false);
    auto doc = [](const char* text) { return platform::JsonParse(text).value; };
    // Of the three vehicle entries only the one with an id survives. The unknown accessory type is
    // logged without losing its vehicle, and a trailer list that is a string reads as empty.
    GameDataProperties* damaged = CatalogueLoader::Build(
        doc(R"({"vehicles": [{"name": "no id"}, 7, {"id": 0, "engines": [{"id": 0}],
               "accessories": [{"id": 9, "type": "spoiler"}]}]})"),
        doc(R"({"trailers": "nope"})"), JsonValue());
    platform::Log::SetEchoToStderr(true);
    ASSERT_NE(damaged, nullptr);
    ASSERT_EQ(damaged->Vehicles().size(), 1u);
    EXPECT_TRUE(damaged->Trailers().empty());
    EXPECT_EQ(damaged->GetTrailerPrefab(TrailerType::Freezer), std::nullopt);
    EXPECT_TRUE(log.Contains("without an id"));
    EXPECT_TRUE(log.Contains("unknown type 'spoiler'"));
}

// The content the game ships.
class ShippedCatalogue : public DataTest {};

TEST_F(ShippedCatalogue, LoadsCleanlyAndMakesACareer) {
    platform::LogCapture log;
    GameDataProperties* gdp = CatalogueLoader::FindOrCreate();
    // Every line logged during loading becomes a failure of its own, so the output names each
    // problem in the content.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line;
    EXPECT_EQ(CatalogueLoader::FindOrCreate(), gdp);  // found, not built twice

    const auto& vehicles = gdp->Vehicles();
    ASSERT_GE(vehicles.size(), 8u);
    std::set<int32_t> ids;
    // One set collects the ids of all vehicles and options, since buying an item records nothing
    // but its id: an engine and a paint with the same id would be bought together. Id 0 is the
    // stock option of many lists and is left out.
    auto unique = [&](int32_t id) {
        if (id > 0) {
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " is used twice";
        }
    };
    for (size_t i = 0; i < vehicles.size(); ++i) {
        // The index is used as the id, so a gap in the vehicle ids fails here.
        VehicleProperties* v = gdp->GetVehicle(static_cast<int32_t>(i));
        ASSERT_NE(v, nullptr) << "vehicle ids run from 0";
        SCOPED_TRACE(v->Name);
        unique(v->ID);
        EXPECT_EQ(v->LightTruck, v->ID == 2 || v->ID == 4 || v->ID == 6);
        EXPECT_FALSE(v->Prefab.empty());
        EXPECT_GE(v->Engines().size(), 2u);
        EXPECT_LE(v->Engines().size(), 4u);
        ASSERT_NE(v->GetEngine(0), nullptr);
        for (EngineProperties* e : v->Engines()) {
            unique(e->ID);
            ASSERT_GE(e->TorqueCurve.size(), 5u);
            EXPECT_TRUE(std::is_sorted(e->TorqueCurve.begin(), e->TorqueCurve.end(),
                                       [](auto& a, auto& b) { return a.rpm < b.rpm; }));
            int peak = 0;
            for (auto& p : e->TorqueCurve) peak = std::max(peak, p.torque);
            EXPECT_GE(peak, 300);
            EXPECT_LE(peak, 4000);
            ASSERT_GE(e->Gears.size(), 5u);
            // Sorted when read backwards means the ratios fall from the first gear to the last;
            // equal neighbours pass.
            EXPECT_TRUE(std::is_sorted(e->Gears.rbegin(), e->Gears.rend()));
            EXPECT_GT(e->FinalDrive, 1.0f);
            EXPECT_GT(e->Tank, 50.0f);
            EXPECT_GT(e->FuelConsumption, 5.0f);
        }
        EXPECT_GE(v->Wheels().size(), 2u);
        EXPECT_LE(v->Wheels().size(), 3u);
        EXPECT_NE(v->GetWheel(0), nullptr);
        EXPECT_GE(v->Paints().size(), 6u);
        EXPECT_NE(v->GetPaint(0), nullptr);
        for (auto* w : v->Wheels()) unique(w->ID);
        for (auto* p : v->Paints()) {
            unique(p->ID);
            ASSERT_NE(p->Mat, nullptr);
        }
        std::set<AccessoryType> kinds;
        for (auto* a : v->Object()->GetComponentsInChildren<AccessoryProperties>()) {
            unique(a->ID);
            kinds.insert(a->Type);
        }
        // Each vehicle offers all five accessory kinds, one for each slot in the save section.
        EXPECT_EQ(kinds.size(), 5u);
    }

    // A career: the default truck is free to start with, the others unlock with deliveries.
    VehicleProperties* start = gdp->GetVehicle(Player().VehicleID);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->UnlockValue, 0);
    for (VehicleProperties* v : vehicles) {
        if (v == start) continue;
        EXPECT_GE(v->UnlockValue, 1) << v->Name;
        EXPECT_GT(v->Price, start->Price / 2) << v->Name;
        // The price limit grows with the unlock value: 800 at 1 and 2400 at 5.
        EXPECT_LE(v->Price, 400 * (v->UnlockValue + 1)) << v->Name << " costs more than a few deliveries";
    }

    std::set<TrailerType> kinds;
    for (TrailerProperties* t : gdp->Trailers()) {
        EXPECT_FALSE(t->Prefab.empty());
        kinds.insert(t->Type);
    }
    EXPECT_EQ(kinds.size(), 7u);

    // The cargo ids the job cycle draws, and the one a restored job falls back to.
    bool anyLoadModel = false;
    for (int id : {4, 5, 20, 21, 22, 23, 24, 25, 26, 30, 31, 41, 42, 43}) {
        CargoProperties* c = gdp->GetCargo(id);
        ASSERT_NE(c, nullptr) << "cargo " << id;
        ASSERT_NE(c->TrailerMaterial, nullptr);
        const std::string& name = c->TrailerMaterial->Name();
        // The name needs two underscores with text between them: "a_7_b" gives 1 and 3 and passes,
        // "a__b" gives 1 and 2 and fails. With no underscore at all, first + 1 wraps to 0 and the
        // second search finds nothing either, which the next check catches.
        size_t first = name.find('_'), second = name.find('_', first + 1);
        ASSERT_NE(second, std::string::npos) << name;
        EXPECT_GT(second, first + 1) << name;
    }
    // Not every cargo needs a load model, but at least one must have it.
    for (auto* c : gdp->Object()->GetComponentsInChildren<CargoProperties>()) anyLoadModel |= !c->Prefab.empty();
    EXPECT_TRUE(anyLoadModel);
}

}  // namespace
