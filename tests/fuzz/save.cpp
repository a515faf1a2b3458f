// The save reader: any "save" text and loose keys, read by a fresh player as at menu start, give
// the data or the defaults without crashing; then the player changes (values drawn from the
// input) and saves, and after a restart the save reads back into a player that holds the same
// values and writes the very same save again.
//
// Input: the "save" text, then parts "%% KEY" (a string), "%% KEY:i" (an int) or "%% KEY:f" (a
// float) for the other keys of the store.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "FuzzInput.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/VehicleProperties.h"
#include "data/SaveSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneManager.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteStore.h"
#include "scene/BVKGlobals.h"

using platform::JsonValue;
using platform::KeyValueStore;

namespace {

struct Catalogue {
    JsonValue vehicles, trailers, cargos;
};

// The first two trucks of the game's own catalogue (ids 0 and 1, with all their options), read once:
// building the whole catalogue twice per input would slow the fuzzer tenfold.
const Catalogue& Docs() {
    static const Catalogue docs = [] {
        std::string folder = CatalogueLoader::DefaultFolder();
        JsonValue all = CatalogueLoader::ReadDocument(folder, CatalogueLoader::kVehiclesFile);
        JsonValue some = JsonValue::MakeList();
        for (const JsonValue& v : all.Get("vehicles").Elements())
            if (KVTools::GetDictInt("id", v) <= 1) some.Add(v);
        JsonValue vehicles = JsonValue::MakeDict();
        vehicles.Set("vehicles", some);
        return Catalogue{vehicles, CatalogueLoader::ReadDocument(folder, CatalogueLoader::kTrailersFile),
                         CatalogueLoader::ReadDocument(folder, CatalogueLoader::kCargosFile)};
    }();
    return docs;
}

GameDataProperties* BuildCatalogue() { return CatalogueLoader::Build(Docs().vehicles, Docs().trailers, Docs().cargos); }

void DropCatalogue(platform::Runtime& runtime) {
    for (auto* gdp : runtime.Scenes().FindComponents<GameDataProperties>()) gdp->Object()->Destroy();
    runtime.StepFrames(1);
}

void Put(KeyValueStore& store, const fuzz::Part& part) {
    std::string key = part.name;
    char type = 's';
    if (key.size() >= 2 && key[key.size() - 2] == ':') {
        type = key.back();
        key.resize(key.size() - 2);
    }
    std::string_view value = part.text;
    if (!value.empty() && value.back() == '\n') value.remove_suffix(1);
    if (type == 'i') {
        if (auto n = KVTools::ParseInt(value)) return store.SetInt(key, *n);
    } else if (type == 'f') {
        if (auto f = KVTools::ParseFloat(value)) return store.SetFloat(key, *f);
    }
    store.SetString(key, value);
}

// What a save leaves in the store, and the player state it stands for.
struct Written {
    std::string save, menuData, uniqueid;
    int32_t fuel = 0, jobs = 0, funds = 0;
    std::set<int32_t> items;

    static Written Of(KeyValueStore& store, LocalPlayer& player) {
        return {store.GetString("save", "<none>"), store.GetString("MenuData", "<none>"),
                store.GetString("uniqueid", "<none>"), store.GetInt("Fuel", -1), store.GetInt("Jobs", -1),
                player.Funds(), player.Items()};
    }
    bool operator==(const Written&) const = default;
};

std::string Describe(const Written& w) {
    return "save " + w.save + "\nMenuData " + w.menuData + "\nuniqueid " + w.uniqueid + "\nFuel " +
           std::to_string(w.fuel) + " Jobs " + std::to_string(w.jobs) + " Funds " + std::to_string(w.funds) +
           " items " + std::to_string(w.items.size());
}

// Changes every saved field to a value drawn from h, so a field the reader drops shows.
void Change(LocalPlayer& p, GameDataProperties& gdp, uint64_t h) {
    p.MusicVolume = static_cast<float>(h % 101) / 100.0f;
    p.SoundFxVolume = static_cast<float>((h >> 8) % 101) / 100.0f;
    p.VehicleID = static_cast<int32_t>((h >> 16) % 9);
    p.DriveCam = static_cast<int32_t>((h >> 20) % 3);
    p.Rated = (h >> 22) & 1;
    p.Traffic = (h >> 23) & 1;
    p.Gearbox = static_cast<GearboxType>((h >> 24) % 2);
    p.InputMode = static_cast<InputMode>((h >> 25) % 3);
    p.Spawn = std::to_string((h >> 28) % 30) + "_" + std::to_string((h >> 33) % 30) + " ZRWest";
    p.Jobs = static_cast<int32_t>((h >> 38) % 500);
    p.Fuel = static_cast<int32_t>((h >> 40) % 400);
    p.SetFunds(static_cast<int32_t>((h >> 44) % 100000));
    p.AddItem(static_cast<int32_t>(1000 + (h >> 50) % 900));
    if (VehicleProperties* v = gdp.GetVehicle(1)) v->SetFuel(static_cast<float>((h >> 52) % 300) + 0.5f);
}

void Reset() {
    LocalPlayer::ResetInstance();
    SaveSettings::Reset();
    BVKGlobals::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Docs();
    std::vector<fuzz::Part> parts = fuzz::SplitParts(fuzz::AsText(data, size), "save");
    Reset();
    {
        platform::Runtime runtime;
        KeyValueStore& store =
            runtime.Provide<KeyValueStore>(std::make_unique<platform::SqliteStore>(":memory:"));
        for (const fuzz::Part& part : parts)
            if (!part.name.empty()) Put(store, part);

        const std::string defaults = platform::JsonWrite(LocalPlayer::Instance().PrepareSaveData(nullptr));
        GameDataProperties* gdp = BuildCatalogue();
        LocalPlayer::Instance().Load();
        LocalPlayer::Instance().Load1(gdp);
        // The loose keys read on their own.
        std::vector<int32_t> used = LocalPlayer::Instance().Used_destion_i();
        LocalPlayer::Instance().Distance_Use();
        LocalPlayer::Instance().Fuel_Use();
        LocalPlayer::Instance().SetUsed_destion_i(used);
        std::vector<int32_t> usedAgain = LocalPlayer::Instance().Used_destion_i();
        if (used.size() <= LocalPlayer::kMaxUsedDestinations ? usedAgain != used : !usedAgain.empty())
            fuzz::Fail("the used destinations read back differ");
        auto parsed = platform::JsonParse(store.GetString("save", ""));
        if (!(parsed.ok && parsed.value.IsDict()) &&
            platform::JsonWrite(LocalPlayer::Instance().PrepareSaveData(nullptr)) != defaults)
            fuzz::Fail("a save that is not an object changed the player's saved fields");

        Change(LocalPlayer::Instance(), *gdp, std::hash<std::string_view>{}(fuzz::AsText(data, size)));
        const std::string changed = platform::JsonWrite(LocalPlayer::Instance().PrepareSaveData(gdp));
        const std::set<int32_t> changedItems = LocalPlayer::Instance().Items();
        LocalPlayer::Instance().Save(gdp);
        const Written first = Written::Of(store, LocalPlayer::Instance());

        // A restart: a fresh player and catalogue read what was written.
        LocalPlayer::ResetInstance();
        DropCatalogue(runtime);
        gdp = BuildCatalogue();
        LocalPlayer::Instance().Load();
        if (!LocalPlayer::Instance().Load1(gdp)) fuzz::Fail("the player's own save does not load");
        if (platform::JsonWrite(LocalPlayer::Instance().PrepareSaveData(gdp)) != changed ||
            LocalPlayer::Instance().Items() != changedItems)
            fuzz::Fail("the player read back differs from the one that saved:\n" + changed + "\n---\n" +
                       platform::JsonWrite(LocalPlayer::Instance().PrepareSaveData(gdp)));
        LocalPlayer::Instance().Save(gdp);
        const Written second = Written::Of(store, LocalPlayer::Instance());
        if (!(second == first))
            fuzz::Fail("the save read back differs:\n--- written\n" + Describe(first) + "\n--- read back and written again\n" +
                       Describe(second));
    }
    Reset();
    return 0;
}
