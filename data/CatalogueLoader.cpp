/*
 * Turns the catalogue's JSON documents into a tree of scene objects that carry property
 * components. FindOrCreate prefers the live catalogue and otherwise reads the three documents and
 * hands them to Build. Build runs one Add function per record, and vehicles in turn add their
 * engines, wheels, paints and accessories below themselves. GameDataProperties goes onto the root
 * last, because it indexes what it finds there when it is created. A document that can't be read
 * becomes an empty object, so the other two still load.
 */
#include "data/CatalogueLoader.h"

#include <filesystem>
#include <optional>

#include "data/AccessoryProperties.h"
#include "data/CargoProperties.h"
#include "data/EngineProperties.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/PaintProperties.h"
#include "data/TrailerProperties.h"
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

using platform::JsonType;
using platform::JsonValue;
using platform::SceneObject;

#ifndef HAULAGE_ASSET_DIR
// Fallback for builds that don't define their own asset folder.
#define HAULAGE_ASSET_DIR "assets"
#endif

namespace {

// An absent string becomes an empty one, so callers see no difference between the two: an empty
// type name matches no kind, and an empty prefab name means the cargo has none.
std::string Text(std::string_view key, const JsonValue& record) {
    return KVTools::GetDictString(key, record).value_or("");
}

// Colours are authored as [r, g, b] in 0..255.
platform::Color ColorOf(const JsonValue& rgb) {
    // An item that isn't a whole number counts as 255, and numbers outside the range are clamped:
    // [300, -5, "x"] gives 255, 0, 255.
    auto channel = [&](size_t i) {
        JsonValue v = rgb.At(i);
        int64_t c = v.Type() == JsonType::Long ? v.AsLong() : 255;
        return static_cast<int>(std::clamp<int64_t>(c, 0, 255));
    };
    // Anything but a list of at least three items gives white; items past the third are ignored.
    if (!rgb.IsList() || rgb.Size() < 3) return platform::Color::White();
    return platform::Color::FromBytes(channel(0), channel(1), channel(2));
}

// Gives null when the record has no material object, so a wheel's second material, a paint's
// material and a cargo's trailer material can all be null.
std::shared_ptr<platform::Material> MaterialOf(const JsonValue& record) {
    if (!record.IsDict()) return nullptr;
    auto material = platform::Material::Create(ColorOf(record.Get("color")));
    material->SetName(Text("name", record));
    return material;
}

// Names must match exactly, including case: "exhaust" is found, "Exhaust" is not. An empty result
// lets the caller skip the record instead of falling back to some kind.
std::optional<AccessoryType> AccessoryTypeOf(const std::string& name) {
    static const std::pair<const char*, AccessoryType> kinds[] = {
        {"exhaust", AccessoryType::eExhaust}, {"bullbar", AccessoryType::eBullbar},
        {"lowbar", AccessoryType::eLowbar},   {"roofbar", AccessoryType::eRoofbar},
        {"sunshade", AccessoryType::eSunshade},
    };
    for (auto& [n, t] : kinds)
        if (name == n) return t;
    return std::nullopt;
}

// Matches exactly like the accessory names, but these begin with a capital: "Tanker" is found,
// "tanker" is not.
std::optional<TrailerType> TrailerTypeOf(const std::string& name) {
    static const std::pair<const char*, TrailerType> kinds[] = {
        {"Tanker", TrailerType::Tanker}, {"Freezer", TrailerType::Freezer},
        {"Tipper", TrailerType::Tipper}, {"Flatbed", TrailerType::Flatbed},
        {"HeavyVehicle", TrailerType::HeavyVehicle}, {"Logs", TrailerType::Logs},
        {"Cars", TrailerType::Cars},
    };
    for (auto& [n, t] : kinds)
        if (name == n) return t;
    return std::nullopt;
}

// Checks only that an id is present. The range of vehicle and trailer ids, and duplicates among
// vehicles, trailers and cargos, are looked at later, when GameDataProperties indexes the tree.
bool IsRecord(const JsonValue& record, const char* what) {
    if (record.IsDict() && record.Has("id")) return true;
    platform::Log::Warning(std::string("Catalogue: skipped a ") + what + " record without an id.");
    return false;
}

// Reads the fields that engines, wheels, paints and accessories have in common, so a new shared
// field needs reading in this one place.
void ReadOption(OptionProperties& option, const JsonValue& record) {
    option.ID = KVTools::GetDictInt("id", record);
    option.Name = Text("name", record);
    option.Price = KVTools::GetDictInt("price", record);
    option.UnlockValue = KVTools::GetDictInt("unlockValue", record);
}

void AddEngine(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "engine")) return;
    SceneObject* o = parent.CreateChild("Engine");
    auto* e = o->AddComponent<EngineProperties>();
    ReadOption(*e, record);
    // Each point is a pair. An entry that isn't a list or has fewer than two items is left out and
    // the rest of the curve is kept: [[1000, 1500], [1200]] gives one point.
    for (const JsonValue& point : record.Get("torqueCurve").Elements()) {
        if (!point.IsList() || point.Size() < 2) continue;
        e->TorqueCurve.push_back({static_cast<int32_t>(point.At(0).AsLong()), static_cast<int32_t>(point.At(1).AsLong())});
    }
    // Ratios are appended in document order and none is dropped, so a ratio's place in the
    // document is its place in Gears.
    for (const JsonValue& ratio : record.Get("gears").Elements()) e->Gears.push_back(KVTools::GetFloat(ratio));
    e->FinalDrive = KVTools::GetDictFloat("finalDrive", record);
    e->FuelConsumption = KVTools::GetDictFloat("fuelConsumption", record);
    e->Tank = KVTools::GetDictFloat("tank", record);
    // Assigned only when the record has the item; otherwise the component keeps its own default of
    // 0.5 seconds.
    if (record.Has("shiftTime")) e->ShiftTime = KVTools::GetDictFloat("shiftTime", record);
    // The object is renamed here because the id is known only after the record has been read.
    o->SetName("Engine_" + std::to_string(e->ID));
}

void AddWheel(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "wheel")) return;
    auto* w = parent.CreateChild("Wheel")->AddComponent<WheelProperties>();
    ReadOption(*w, record);
    w->FrontMesh = Text("frontMesh", record);
    w->RearMesh = Text("rearMesh", record);
    w->SecondMaterial = MaterialOf(record.Get("secondMaterial"));
    w->Object()->SetName("Wheel_" + std::to_string(w->ID));
}

void AddPaint(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "paint")) return;
    auto* p = parent.CreateChild("Paint")->AddComponent<PaintProperties>();
    ReadOption(*p, record);
    p->Mat = MaterialOf(record.Get("material"));
    p->Object()->SetName("Paint_" + std::to_string(p->ID));
}

void AddAccessory(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "accessory")) return;
    // The type is settled before the child object is created, so a skipped record leaves no
    // half-filled accessory in the tree for the later search to pick up.
    auto type = AccessoryTypeOf(Text("type", record));
    if (!type) {
        platform::Log::Warning("Catalogue: skipped an accessory of unknown type '" + Text("type", record) + "'.");
        return;
    }
    auto* a = parent.CreateChild("Accessory")->AddComponent<AccessoryProperties>();
    ReadOption(*a, record);
    a->Type = *type;
    a->Object()->SetName("Accessory_" + std::to_string(a->ID));
}

void AddVehicle(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "vehicle")) return;
    SceneObject* o = parent.CreateChild("Vehicle");
    auto* v = o->AddComponent<VehicleProperties>();
    v->ID = KVTools::GetDictInt("id", record);
    v->Name = Text("name", record);
    v->UnlockValue = KVTools::GetDictInt("unlockValue", record);
    v->Price = KVTools::GetDictInt("price", record);
    v->LightTruck = KVTools::GetDictBool("lightTruck", record);
    v->Prefab = Text("prefab", record);
    o->SetName("Vehicle_" + std::to_string(v->ID));
    // Each kind of option gets its own group object below the vehicle. Keeping them under the
    // vehicle matters: UpdateActiveItems searches from the vehicle's object and so sees that
    // vehicle's accessories alone.
    SceneObject* engines = o->CreateChild("Engines");
    for (const JsonValue& e : record.Get("engines").Elements()) AddEngine(*engines, e);
    SceneObject* wheels = o->CreateChild("Wheels");
    for (const JsonValue& w : record.Get("wheels").Elements()) AddWheel(*wheels, w);
    SceneObject* paints = o->CreateChild("Paints");
    for (const JsonValue& p : record.Get("paints").Elements()) AddPaint(*paints, p);
    // The truck's builder copies these onto the truck; they sit here so the catalogue is whole.
    SceneObject* accessories = o->CreateChild("Accessories");
    for (const JsonValue& a : record.Get("accessories").Elements()) AddAccessory(*accessories, a);
    // Has to come after the engines are added. Engine 0 is what UpdateActiveItems falls back to
    // when the active engine isn't owned; a vehicle without it is reported but stays in the
    // catalogue.
    if (!v->GetEngine(0)) platform::Log::Warning("Catalogue: vehicle " + std::to_string(v->ID) + " has no engine 0.");
}

void AddTrailer(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "trailer")) return;
    // As with accessories, an unknown type ends the work before any object exists.
    auto type = TrailerTypeOf(Text("type", record));
    if (!type) {
        platform::Log::Warning("Catalogue: skipped a trailer of unknown type '" + Text("type", record) + "'.");
        return;
    }
    auto* t = parent.CreateChild("Trailer")->AddComponent<TrailerProperties>();
    t->ID = KVTools::GetDictInt("id", record);
    t->Type = *type;
    // Keeps non-empty strings only, so ["a", "", 5] leaves just "a". A trailer left with no names
    // is still added, but GetTrailerPrefab passes over it.
    for (const JsonValue& p : record.Get("prefabs").Elements())
        if (p.Type() == JsonType::String && !p.AsString().empty()) t->Prefab.push_back(p.AsString());
    t->Object()->SetName("Trailer_" + std::to_string(t->ID));
}

void AddCargo(SceneObject& parent, const JsonValue& record) {
    if (!IsRecord(record, "cargo")) return;
    auto* c = parent.CreateChild("Cargo")->AddComponent<CargoProperties>();
    c->ID = KVTools::GetDictInt("id", record);
    c->TrailerMaterialSlot = KVTools::GetDictInt("trailerMaterialSlot", record);
    c->TrailerMaterial = MaterialOf(record.Get("trailerMaterial"));
    // An empty name here makes CargoHost::GetCargoPrefab give none without a warning, while a
    // wrong name is logged there at each lookup.
    c->Prefab = Text("prefab", record);
    c->Object()->SetName("Cargo_" + std::to_string(c->ID));
}

}  // namespace

std::string CatalogueLoader::DefaultFolder() { return std::string(HAULAGE_ASSET_DIR) + "/catalogue"; }

// Both failures give an empty object rather than an error value, so Build needs no special case
// for a missing document.
JsonValue CatalogueLoader::ReadDocument(const std::string& folder, const char* file) {
    auto text = platform::ReadTextFile(std::filesystem::path(folder) / file);
    if (!text) {
        platform::Log::Error(std::string("Catalogue: could not read ") + file + ".");
        return JsonValue::MakeDict();
    }
    auto parsed = platform::JsonParse(*text);
    // Valid JSON with a list at the top is refused too, because Build looks its records up by key.
    if (!parsed.ok || !parsed.value.IsDict()) {
        platform::Log::Error(std::string("Catalogue: ") + file + " is not a JSON object: " + parsed.error);
        return JsonValue::MakeDict();
    }
    return parsed.value;
}

GameDataProperties* CatalogueLoader::FindOrCreate(const std::string& folder) {
    auto& scenes = platform::Runtime::Current().Scenes();
    // While a catalogue is live, the folder argument has no effect. An object of that name without
    // the component doesn't count, and a new catalogue is then built.
    if (SceneObject* existing = scenes.FindObject(GameDataProperties::kObjectName))
        if (auto* gdp = existing->GetComponent<GameDataProperties>()) return gdp;
    return Build(ReadDocument(folder, kVehiclesFile), ReadDocument(folder, kTrailersFile),
                 ReadDocument(folder, kCargosFile));
}

// Doesn't look for a live catalogue, so each call creates another root object; go through
// FindOrCreate when there should be just one.
GameDataProperties* CatalogueLoader::Build(const JsonValue& vehicles, const JsonValue& trailers,
                                           const JsonValue& cargos) {
    // The builder captures the three documents by reference, so this prefab must not be kept
    // beyond the call.
    platform::Prefab prefab{GameDataProperties::kObjectName, [&](SceneObject& root) {
                                SceneObject* v = root.CreateChild("Vehicles");
                                for (const JsonValue& r : vehicles.Get("vehicles").Elements()) AddVehicle(*v, r);
                                SceneObject* t = root.CreateChild("Trailers");
                                for (const JsonValue& r : trailers.Get("trailers").Elements()) AddTrailer(*t, r);
                                SceneObject* c = root.CreateChild("Cargos");
                                for (const JsonValue& r : cargos.Get("cargos").Elements()) AddCargo(*c, r);
                                // Last, so its creation indexes a finished tree.
                                root.AddComponent<GameDataProperties>();
                            }};
    SceneObject* root = platform::Instantiate(prefab, platform::Runtime::Current().Scenes().Persistent());
    return root->GetComponent<GameDataProperties>();
}
