/*
 * Indexes the vehicles, trailers and cargos below its object and answers lookups by id. Vehicles
 * and trailers go from id to list position to component, while cargos use a hash map. The index is
 * built on creation, or by the first access that finds it missing, and holds plain pointers into
 * the tree, so Initialize must run again after records are added or removed. The same vehicle list
 * serves the ownership check and the save section.
 */
#include "data/GameDataProperties.h"

#include "data/AccessoryProperties.h"
#include "data/CargoProperties.h"
#include "data/EngineProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/PaintProperties.h"
#include "data/TrailerProperties.h"
#include "data/VehicleProperties.h"
#include "data/WheelProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

using platform::JsonValue;

namespace {

// Disabled components are left out, so a disabled record can't be found by id or through the
// lists. A null object gives an empty list.
template <class T>
std::vector<T*> GatherEnabled(platform::SceneObject* object) {
    std::vector<T*> out;
    if (!object) return out;
    for (T* t : object->GetComponentsInChildren<T>())
        if (t->Enabled()) out.push_back(t);
    return out;
}

// Id to position; -1 marks an id that no record carries.
template <class T>
std::vector<int32_t> BuildIdMap(const std::vector<T*>& items, const char* what) {
    // One entry more than there are records, so ids may start at 0 or at 1. Three records with ids
    // 1, 2, 3 give [-1, 0, 1, 2]; an id of 4 would be logged and left out.
    std::vector<int32_t> map(items.size() + 1, -1);
    for (size_t i = 0; i < items.size(); ++i) {
        // Set before the id is checked, so a record that can't be looked up by id still knows its
        // place in the list.
        items[i]->SetDataIdx(static_cast<int32_t>(i));
        int32_t id = items[i]->ID;
        if (id < 0 || static_cast<size_t>(id) >= map.size()) {
            platform::Log::Warning(std::string("Catalogue: ") + what + " id " + std::to_string(id) +
                                   " is outside 0.." + std::to_string(items.size()) + ", not indexed.");
            continue;
        }
        // The later record takes over the id; the earlier one remains reachable only through the
        // list.
        if (map[static_cast<size_t>(id)] >= 0)
            platform::Log::Warning(std::string("Catalogue: duplicate ") + what + " id " + std::to_string(id) + ".");
        map[static_cast<size_t>(id)] = static_cast<int32_t>(i);
    }
    return map;
}

// Option 0 is stock and is kept without asking who owns it. An option the catalogue lacks arrives
// as null and counts as not owned, so an active 3 with no such option becomes 0 and the result is
// true.
template <class T>
bool ResetIfUnowned(T* option, int32_t& active) {
    if (active == 0 || (option && option->Owned())) return false;
    active = 0;
    return true;
}

}  // namespace

void GameDataProperties::OnCreated() {
    Object()->MarkPersistent();
    Initialize();
}

void GameDataProperties::Initialize() {
    _vehicles = GatherEnabled<VehicleProperties>(Object());
    _vehicleidmap = BuildIdMap(_vehicles, "vehicle");
    _trailers = GatherEnabled<TrailerProperties>(Object());
    _traileridmap = BuildIdMap(_trailers, "trailer");
    // Cleared because the loop only adds or overwrites; entries of cargos that are gone would
    // otherwise survive a second call.
    _cargomap.clear();
    // Cargo ids can be any number, since a hash map needs no dense range. Of two cargos with the
    // same id the later one wins.
    for (CargoProperties* c : GatherEnabled<CargoProperties>(Object())) {
        if (_cargomap.count(c->ID))
            platform::Log::Warning("Catalogue: duplicate cargo id " + std::to_string(c->ID) + ".");
        _cargomap[c->ID] = c;
    }
    _indexed = true;
}

template <class T>
T* GameDataProperties::Lookup(const std::vector<int32_t>& idmap, const std::vector<T*>& items, int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= idmap.size()) return nullptr;
    int32_t pos = idmap[static_cast<size_t>(id)];
    return pos < 0 ? nullptr : items[static_cast<size_t>(pos)];
}

// Vehicles() may fill the id table while the arguments are evaluated. Lookup takes the table by
// reference, so it sees the filled one whichever argument is evaluated first.
VehicleProperties* GameDataProperties::GetVehicle(int32_t id) { return Lookup(_vehicleidmap, Vehicles(), id); }

const std::vector<VehicleProperties*>& GameDataProperties::Vehicles() {
    if (_vehicles.empty()) Initialize();
    return _vehicles;
}

TrailerProperties* GameDataProperties::GetTrailer(int32_t id) { return Lookup(_traileridmap, Trailers(), id); }

const std::vector<TrailerProperties*>& GameDataProperties::Trailers() {
    if (!_indexed) Initialize();
    return _trailers;
}

std::optional<std::string> GameDataProperties::GetTrailerPrefab(TrailerType type) {
    for (TrailerProperties* t : Trailers()) {
        // The first trailer of the type that has templates decides alone; variants are drawn from
        // its list and never from a later trailer of the same type.
        if (t->Prefab.empty() || t->Type != type) continue;
        if (t->Prefab.size() == 1) return t->Prefab.front();
        int pick = platform::Random::Shared().RangeInt(0, static_cast<int>(t->Prefab.size()));
        return t->Prefab[static_cast<size_t>(pick)];
    }
    return std::nullopt;
}

CargoProperties* GameDataProperties::GetCargo(int32_t id) {
    if (!_indexed) Initialize();
    auto it = _cargomap.find(id);
    return it == _cargomap.end() ? nullptr : it->second;
}

bool GameDataProperties::UpdateActiveItems() {
    bool changed = false;
    for (VehicleProperties* v : Vehicles()) {
        int32_t engine = v->ActiveEngine(), paint = v->ActivePaint(), wheel = v->ActiveWheel();
        // The |= form runs each reset even when changed is already true; a short-circuiting ||
        // would leave later options unchecked.
        changed |= ResetIfUnowned(v->GetEngine(engine), engine);
        changed |= ResetIfUnowned(v->GetPaint(paint), paint);
        changed |= ResetIfUnowned(v->GetWheel(wheel), wheel);
        v->SetActiveEngine(engine);
        v->SetActivePaint(paint);
        v->SetActiveWheel(wheel);
        auto accessories = GatherEnabled<AccessoryProperties>(v->Object());
        // Slots are changed in place through the reference, and 0 is an empty slot. With 5 owned
        // and 7 not, [5, 0, 7] becomes [5, 0, 0] and the method returns true.
        for (auto& slot : v->Accessories()) {
            if (slot == 0) continue;
            AccessoryProperties* found = nullptr;
            for (AccessoryProperties* a : accessories)
                if (a->ID == slot) found = a;
            // An id the catalogue doesn't have falls to the plain ownership rule: in the owned set.
            bool owned = found ? found->Owned() : LocalPlayer::Instance().IsItem(slot);
            if (!owned) {
                slot = 0;
                changed = true;
            }
        }
    }
    return changed;
}

JsonValue GameDataProperties::Data() {
    JsonValue list = JsonValue::MakeList();
    for (VehicleProperties* v : Vehicles()) list.Add(v->Data());
    JsonValue data = JsonValue::MakeDict();
    // SetData reads the same key, so the two must change together or saved vehicles are no longer
    // found.
    data.Set("Vehicles", list);
    return data;
}

void GameDataProperties::SetData(const JsonValue& data) {
    JsonValue list = data.Get("Vehicles");
    for (const JsonValue& record : list.Elements()) {
        // Records are matched by id and not by position, so reordering the catalogue doesn't mix
        // up saved vehicles. Vehicles the save doesn't name are left as they are.
        int32_t id = KVTools::GetDictInt("id", record);
        if (VehicleProperties* v = GetVehicle(id))
            v->SetData(record);
        else
            platform::Log::Warning("Saved data names vehicle " + std::to_string(id) + ", which the catalogue lacks.");
    }
}
