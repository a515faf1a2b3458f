/*
 * Copies the members of a parsed server answer into the player, the profile and the vehicle
 * catalogue. Each function tests for a member before taking it, and the text and list members must
 * also have the right type. TakeVehicles writes through VehicleProperties, whose setters reach the
 * player's state and the store as well.
 */
#include "data/ServerAnswers.h"

#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/Profile.h"
#include "data/VehicleProperties.h"

using platform::JsonType;
using platform::JsonValue;

namespace ServerAnswers {

std::optional<std::string> Text(const JsonValue& answer, std::string_view key) {
    JsonValue v = answer.Get(key);
    return v.Type() == JsonType::String ? std::optional<std::string>(v.AsString()) : std::nullopt;
}

std::optional<int32_t> WholeNumber(const JsonValue& value) {
    if (value.Type() == JsonType::Int) return value.AsInt();
    if (value.Type() == JsonType::Long) return static_cast<int32_t>(value.AsLong());
    return std::nullopt;
}

void TakeIntroduction(const JsonValue& d, LocalPlayer& player, Profile& profile) {
    // SetFunds also writes the amount to the store at once, while the jobs, fuel price and advert
    // value here only change in memory.
    if (d.Has("funds")) player.SetFunds(KVTools::GetDictInt("funds", d));
    if (d.Has("jobs")) player.Jobs = KVTools::GetDictInt("jobs", d);
    if (d.Has("fuelprice")) player.FuelPrice = KVTools::GetDictFloat("fuelprice", d);
    if (d.Has("advalue")) player.AdValue = KVTools::GetDictInt("advalue", d);
    // An empty token is taken too, and the player then counts as not online.
    if (auto token = Text(d, "token")) player.Token = token;
    if (d.Has("statserial")) profile.SetStatSerial(KVTools::GetDictInt("statserial", d));
    if (d.Has("secure")) profile.Secure = KVTools::GetDictBool("secure", d);
}

void TakeProfile(const JsonValue& d, Profile& profile) {
    if (d.Has("id")) profile.SetID(KVTools::GetDictInt("id", d));
    if (auto name = Text(d, "name")) profile.SetName(name);
    if (auto unique = Text(d, "uniqueid")) profile.SetUniqueId(unique);
    if (auto key = Text(d, "savekey")) profile.SetSaveKey(key);
}

bool TakeItems(const JsonValue& d, LocalPlayer& player, GameDataProperties* catalogue) {
    JsonValue items = d.Get("items");
    // Without a list the owned set stays untouched, whereas an empty list clears it.
    if (!items.IsList()) return false;
    player.ClearItems();
    for (const JsonValue& id : items.Elements())
        if (auto n = WholeNumber(id)) player.AddItem(*n);
    // Runs after the set is refilled, since the catalogue judges its active options by the new
    // ownership. Without a catalogue the items are still replaced and the result is false.
    return catalogue && catalogue->UpdateActiveItems();
}

ListedVehicles TakeVehicles(const JsonValue& d, const LocalPlayer& player, GameDataProperties* catalogue) {
    ListedVehicles listed;
    JsonValue vehicles = d.Get("vehicles");
    if (!vehicles.IsList() || !catalogue) return listed;
    for (const JsonValue& entry : vehicles.Elements()) {
        auto id = WholeNumber(entry.At(0)), jobs = WholeNumber(entry.At(1)), mileage = WholeNumber(entry.At(2));
        VehicleProperties* vp = id ? catalogue->GetVehicle(*id) : nullptr;
        // All three numbers and the vehicle must be there before anything is set, so a partial
        // entry changes nothing.
        if (!vp || !jobs || !mileage) continue;
        vp->SetOwned(true);
        // This also sets LocalPlayer's job count, so after the loop that count comes from the last
        // entry taken, the one lastJobs reports.
        vp->SetJobs(*jobs);
        vp->SetMileage(*mileage);
        // For [[3,10,500],[5,4,90]], both in the catalogue and VehicleID 5, first is 3, firstJobs
        // 10, lastJobs 4 and current true.
        if (!listed.first) {
            listed.first = *id;
            listed.firstJobs = *jobs;
        }
        listed.lastJobs = *jobs;
        listed.current |= *id == player.VehicleID;
    }
    return listed;
}

}  // namespace ServerAnswers
