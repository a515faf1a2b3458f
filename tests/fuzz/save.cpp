// The save reader: any "save" text and loose keys, read by a fresh player as at menu start, give
// the data or the defaults without crashing; the save the player then writes reads back, after a
// restart, into a player that writes the very same save again.
//
// Input: the "save" text, then parts "%% KEY" (a string), "%% KEY:i" (an int) or "%% KEY:f" (a
// float) for the other keys of the store.
#include <memory>
#include <set>

#include "FuzzInput.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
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

// Two trucks of the game's own catalogue (ids 0 and 3, with all their options), read once:
// building the whole catalogue twice per input would slow the fuzzer tenfold.
const Catalogue& Docs() {
    static const Catalogue docs = [] {
        std::string folder = CatalogueLoader::DefaultFolder();
        JsonValue all = CatalogueLoader::ReadDocument(folder, CatalogueLoader::kVehiclesFile);
        JsonValue some = JsonValue::MakeList();
        for (const JsonValue& v : all.Get("vehicles").Elements())
            if (KVTools::GetDictInt("id", v) == 0 || KVTools::GetDictInt("id", v) == 3) some.Add(v);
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

        LocalPlayer::Instance().Save(gdp);
        const Written first = Written::Of(store, LocalPlayer::Instance());

        // A restart: a fresh player and catalogue read what was written.
        LocalPlayer::ResetInstance();
        DropCatalogue(runtime);
        gdp = BuildCatalogue();
        LocalPlayer::Instance().Load();
        if (!LocalPlayer::Instance().Load1(gdp)) fuzz::Fail("the player's own save does not load");
        LocalPlayer::Instance().Save(gdp);
        const Written second = Written::Of(store, LocalPlayer::Instance());
        if (!(second == first))
            fuzz::Fail("the save read back differs:\n--- written\n" + Describe(first) + "\n--- read back and written again\n" +
                       Describe(second));
    }
    Reset();
    return 0;
}
