/*
 * Collects a vehicle's engines, wheels and paints from its scene object, tracks which are active,
 * and turns those choices into a save record and back. The option lists are gathered on first
 * request and then kept. Fuel and jobs are read from LocalPlayer and mileage from a single store
 * key, so vehicles share them, while ownership goes by ID in the player's item set.
 */
#include "data/VehicleProperties.h"

#include <cmath>
#include <limits>

#include "data/EngineProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/PaintProperties.h"
#include "data/WheelProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/store/KeyValueStore.h"

using platform::JsonType;
using platform::JsonValue;

namespace {

// Fills the list only while it is empty: once something is found, options enabled later are not
// picked up. An empty result isn't remembered, so the next call searches again. The list holds
// plain pointers, so the components must outlive its use.
template <class T>
void GatherInto(platform::SceneObject* object, std::vector<T*>& out) {
    if (!out.empty() || !object) return;
    for (T* t : object->GetComponentsInChildren<T>())
        if (t->Enabled()) out.push_back(t);
}

// If two options share an id, the first one gathered wins.
template <class T>
T* FindById(const std::vector<T*>& options, int32_t id) {
    for (T* t : options)
        if (t->ID == id) return t;
    return nullptr;
}

// An active id that matches no gathered option falls back to the stock option, id 0. The result is
// null when that is missing too, so callers must check it.
template <class T>
T* ActiveOrStock(const std::vector<T*>& options, int32_t id) {
    if (T* t = FindById(options, id)) return t;
    return FindById(options, 0);
}

int32_t WholeOrZero(const JsonValue& v) {
    if (v.Type() == JsonType::Long) return static_cast<int32_t>(static_cast<uint32_t>(v.AsLong()));
    if (v.Type() == JsonType::Int) return v.AsInt();
    return 0;
}

bool IsNumber(const JsonValue& v) {
    JsonType t = v.Type();
    return t == JsonType::Double || t == JsonType::Float || t == JsonType::Long;
}

}  // namespace

const std::vector<EngineProperties*>& VehicleProperties::Engines() {
    GatherInto(Object(), _engines);
    return _engines;
}
const std::vector<WheelProperties*>& VehicleProperties::Wheels() {
    GatherInto(Object(), _wheels);
    return _wheels;
}
const std::vector<PaintProperties*>& VehicleProperties::Paints() {
    GatherInto(Object(), _paints);
    return _paints;
}

EngineProperties* VehicleProperties::GetEngine(int32_t id) { return FindById(Engines(), id); }
WheelProperties* VehicleProperties::GetWheel(int32_t id) { return FindById(Wheels(), id); }
PaintProperties* VehicleProperties::GetPaint(int32_t id) { return FindById(Paints(), id); }
EngineProperties* VehicleProperties::GetEngine() { return ActiveOrStock(Engines(), _activeengine); }
WheelProperties* VehicleProperties::GetWheel() { return ActiveOrStock(Wheels(), _activewheel); }
PaintProperties* VehicleProperties::GetPaint() { return ActiveOrStock(Paints(), _activepaint); }

// A type outside the slot range reads as 0, the same as an empty slot, and SetAccessory ignores
// it.
int32_t VehicleProperties::GetAccessory(AccessoryType t) const {
    int slot = static_cast<int>(t);
    return slot >= 0 && slot < kAccessorySlotCount ? _accessories[static_cast<size_t>(slot)] : 0;
}

void VehicleProperties::SetAccessory(AccessoryType t, int32_t id) {
    int slot = static_cast<int>(t);
    if (slot >= 0 && slot < kAccessorySlotCount) _accessories[static_cast<size_t>(slot)] = id;
}

int32_t VehicleProperties::Fuel() const { return LocalPlayer::Instance().Fuel; }

void VehicleProperties::SetFuel(float level) {
    _fuellevel = level;
    // Converting a NaN or an out-of-range double to int32_t is undefined, so non-finite levels
    // become 0 and the rest is clamped before the cast. A level of 57.9 gives the player 57, while
    // _fuellevel keeps the fraction.
    double whole = std::isfinite(level) ? std::trunc(static_cast<double>(level)) : 0.0;
    whole = std::fmin(std::fmax(whole, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
    LocalPlayer::Instance().Fuel = static_cast<int32_t>(whole);
}

int32_t VehicleProperties::Jobs() const { return LocalPlayer::Instance().Jobs; }

void VehicleProperties::SetJobs(int32_t jobs) {
    _jobs = jobs;
    LocalPlayer::Instance().Jobs = jobs;
}

int32_t VehicleProperties::Mileage() {
    auto* store = platform::KeyValueStore::Current();
    // The stored value replaces the member when there is a store; without one, the last value set
    // is used.
    _mileage = store ? store->GetInt("Mileage", 0) : _mileage;
    return _mileage;
}

void VehicleProperties::SetMileage(int32_t mileage) {
    _mileage = mileage;
    if (auto* store = platform::KeyValueStore::Current()) store->SetInt("Mileage", mileage);
}

bool VehicleProperties::Owned() {
    // Worked out afresh at each call, so changes to the item set made elsewhere show up. A vehicle
    // with a negative price stays owned even after SetOwned(false).
    _owned = Price < 0 || LocalPlayer::Instance().IsItem(ID);
    return _owned;
}

void VehicleProperties::SetOwned(bool owned) {
    _owned = owned;
    if (owned)
        LocalPlayer::Instance().AddItem(ID);
    else
        LocalPlayer::Instance().RemoveItem(ID);
}

// Gives 0 when there is neither an active nor a stock engine.
float VehicleProperties::ActiveTank() {
    EngineProperties* engine = GetEngine();
    return engine ? engine->Tank : 0.0f;
}

JsonValue VehicleProperties::Data() {
    JsonValue record = JsonValue::MakeDict();
    record.Set("id", ID);
    record.Set("Engine", _activeengine);
    record.Set("Wheel", _activewheel);
    record.Set("Paint", _activepaint);
    // A full tank is left out, and SetData reads a missing value as full. With a tank of 400, a
    // level of 250 is written and 400 is not.
    if (_fuellevel != ActiveTank()) record.Set("Fuel", _fuellevel);
    bool anyAccessory = false;
    for (int32_t a : _accessories) anyAccessory |= a != 0;
    if (anyAccessory) {
        JsonValue list = JsonValue::MakeList();
        // Writes every slot, zeros included, because an entry's position in the list is its slot
        // number.
        for (int32_t a : _accessories) list.Add(a);
        record.Set("Accessories", list);
    }
    return record;
}

void VehicleProperties::SetData(const JsonValue& record) {
    ID = KVTools::GetDictInt("id", record);
    // Must be set before the fuel is read: the full-tank default comes from ActiveTank(), which
    // looks up the engine by this id.
    _activeengine = KVTools::GetDictInt("Engine", record);
    _activewheel = KVTools::GetDictInt("Wheel", record);
    _activepaint = KVTools::GetDictInt("Paint", record);
    // A fuel value that is not a number reads like a missing one: a full tank.
    JsonValue fuel = record.Get("Fuel");
    // Sets only this vehicle's level; the player's Fuel changes through SetFuel.
    _fuellevel = IsNumber(fuel) ? KVTools::GetFloat(fuel) : ActiveTank();
    JsonValue accessories = record.Get("Accessories");
    if (accessories.IsList()) {
        // Entries beyond the slot count are ignored, which keeps the index inside the array.
        size_t n = std::min<size_t>(kAccessorySlotCount, accessories.Size());
        for (size_t i = 0; i < n; ++i) _accessories[i] = WholeOrZero(accessories.At(i));
    }
}
