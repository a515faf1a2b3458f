/*
 * Holds one player's settings, profile and progress and moves them between memory, the key-value
 * store and server data. Save writes the JSON text built by PrepareSaveData plus a few loose keys;
 * Load, Load1 and LoadServerSave bring such text back and apply it through ReadSave. Funds,
 * distance, fuel use, used destinations and the current job stay outside that text, under keys
 * their accessors read and write directly. Constructing the instance loads nothing, so a load must
 * follow before stored settings show up.
 */
#include "data/LocalPlayer.h"

#include "data/GameDataProperties.h"
#include "data/Job.h"
#include "data/KVTools.h"
#include "data/SaveSettings.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/BVKGlobals.h"

using platform::JsonType;
using platform::JsonValue;

std::unique_ptr<LocalPlayer> LocalPlayer::_instance;

namespace {
constexpr const char* kSaveKey = "save";
constexpr const char* kMenuDataKey = "MenuData";
}  // namespace

LocalPlayer& LocalPlayer::Instance() {
    if (!_instance) _instance.reset(new LocalPlayer());
    return *_instance;
}

// References handed out by Instance dangle after this; the next Instance call builds a new player
// with the default profile and nothing loaded.
void LocalPlayer::ResetInstance() { _instance.reset(); }

LocalPlayer::LocalPlayer() : _activeProfile(CreateNewProfile()) {}

platform::KeyValueStore* LocalPlayer::Store() { return platform::KeyValueStore::Current(); }

Profile LocalPlayer::CreateNewProfile() {
    JsonValue dict = JsonValue::MakeDict();
    dict.Set("name", "Cargo Company Inc.");
    dict.Set("id", static_cast<int32_t>(-1));
    dict.Set("token", "");
    return Profile(dict);
}

int32_t LocalPlayer::Funds() const {
    auto* store = Store();
    // The stored amount wins; _funds only answers for a missing key or a missing store.
    return store ? store->GetInt("Funds", _funds) : _funds;
}

void LocalPlayer::SetFunds(int32_t funds) {
    _funds = funds;
    if (auto* store = Store()) store->SetInt("Funds", funds);
}

int32_t LocalPlayer::Distance_Use() {
    if (auto* store = Store()) Distance_use = store->GetInt("Distance_use", 0);
    return Distance_use;
}

void LocalPlayer::SetDistance_Use(int32_t metres) {
    // Only the stored value changes here; the field Distance_use picks it up at the next
    // Distance_Use call.
    if (auto* store = Store()) store->SetInt("Distance_use", metres);
}

float LocalPlayer::Fuel_Use() {
    if (auto* store = Store()) Fuel_use = store->GetFloat("Fuel_use", 0.0f);
    return Fuel_use;
}

void LocalPlayer::SetFuel_Use(float litres) {
    if (auto* store = Store()) store->SetFloat("Fuel_use", litres);
}

std::vector<int32_t> LocalPlayer::Used_destion_i() {
    auto* store = Store();
    // A missing key reads as "0", a list holding index 0, whereas a stored empty text gives an
    // empty list.
    std::string text = store ? store->GetString("Used_destion_i", "0") : "0";
    std::vector<int32_t> list;
    size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        size_t comma = text.find(',', start);
        // With "3,7" the first pass takes 3 and moves start to 2; the second finds no comma, takes
        // 7 and stops. After a trailing comma the last piece is empty and is dropped with a
        // warning.
        std::string_view piece(text.data() + start, (comma == std::string::npos ? text.size() : comma) - start);
        // A piece that is not a number is damage; it is dropped rather than read as index 0.
        if (auto n = KVTools::ParseInt(piece))
            list.push_back(*n);
        else
            platform::Log::Warning("Used destinations: dropped a piece that is not a number.");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    Used_destion_i_ = list;
    return list;
}

void LocalPlayer::SetUsed_destion_i(std::vector<int32_t> used) {
    std::string text;
    // A list longer than kMaxUsedDestinations is stored as empty text, so the next read from the
    // store gives an empty list.
    if (used.size() <= kMaxUsedDestinations) {
        for (size_t i = 0; i < used.size(); ++i) {
            if (i) text += ',';
            text += std::to_string(used[i]);
        }
    }
    Used_destion_i_ = std::move(used);
    if (auto* store = Store()) store->SetString("Used_destion_i", text);
}

JsonValue LocalPlayer::PrepareSaveData(GameDataProperties* gdp) const {
    JsonValue save = JsonValue::MakeDict();
    save.Set("Version", BVKGlobals::VERSION());
    save.Set("MusicVolume", MusicVolume);
    save.Set("SoundFxVolume", SoundFxVolume);
    save.Set("VehicleID", VehicleID);
    save.Set("InputMode", static_cast<int32_t>(InputMode));
    save.Set("Quality", static_cast<int32_t>(GameQuality));
    save.Set("Gearbox", static_cast<int32_t>(Gearbox));
    save.Set("Spawn", Spawn);
    // Flags are written as 0 or 1 because ReadSave fetches them with GetDictInt, which reads a
    // JSON bool as 0.
    save.Set("Rated", static_cast<int32_t>(Rated ? 1 : 0));
    save.Set("DriveCam", DriveCam);
    save.Set("Traffic", static_cast<int32_t>(Traffic ? 1 : 0));
    // A copy, so the server token the profile may carry never reaches the store.
    JsonValue profile = _activeProfile.Dict().Clone();
    profile.Set("token", "");
    save.Set("Profile", profile);
    // Without gdp the member is absent, and since Save replaces the whole text, game data stored
    // earlier is gone after it.
    if (gdp) save.Set("GameData", gdp->Data());
    return save;
}

std::string LocalPlayer::GetSaveForServer(GameDataProperties* gdp) const {
    JsonValue save = PrepareSaveData(gdp);
    // With no Profile in it, such a save leaves the active profile in place when ReadSave applies
    // it.
    save.Remove("Profile");
    return platform::JsonWrite(save);
}

std::string LocalPlayer::GetSaveSerial(std::string_view s, std::string_view key, std::string_view offset) {
    std::string text;
    text.reserve(offset.size() * 2 + key.size() + s.size());
    // offset goes both before and after the key and text. The order must stay, since
    // LoadServerSave compares the result with the digest that came with the data. The 16 digest
    // bytes become 24 base64 characters.
    text.append(offset).append(key).append(s).append(offset);
    return KVTools::GetBase64(KVTools::GetMD5(text));
}

void LocalPlayer::Save(GameDataProperties* gdp) {
    std::string saveText = platform::JsonWrite(PrepareSaveData(gdp));
    JsonValue items = JsonValue::MakeDict();
    // The set becomes a dictionary: ids 12 and 40 give {"12":true,"40":true}. Load1 looks only at
    // the member names.
    for (int32_t id : _items) items.Set(std::to_string(id), true);
    std::string menuData = platform::JsonWrite(items);

    auto* store = Store();
    if (!store) {
        platform::Log::Warning("No key-value store: the save was not written.");
        return;
    }
    {
        // One transaction: the save, the owned set and the loose keys land together or not at all.
        platform::KeyValueStore::Group group(*store);
        store->SetString(kMenuDataKey, menuData);
        store->SetString(kSaveKey, saveText);
        store->SetInt("Fuel", Fuel);
        store->SetInt("Jobs", Jobs);
        store->SetString("uniqueid", _activeProfile.UniqueId().value_or(""));
    }
    store->Save();
}

// An absent member takes the getter's fallback, not the current value, so a save without
// MusicVolume sets it to 0. Only Traffic, the profile and the game data keep what they had when
// theirs is missing.
void LocalPlayer::ReadSave(const JsonValue& save, GameDataProperties* gdp, bool withCatalogue) {
    SaveGameVersion = KVTools::GetDictString("Version", save);
    MusicVolume = KVTools::GetDictFloat("MusicVolume", save);
    SoundFxVolume = KVTools::GetDictFloat("SoundFxVolume", save);
    VehicleID = KVTools::GetDictInt("VehicleID", save);
    InputMode = static_cast<::InputMode>(KVTools::GetDictInt("InputMode", save));
    GameQuality = static_cast<BVKQuality>(KVTools::GetDictInt("Quality", save));
    Gearbox = static_cast<GearboxType>(KVTools::GetDictInt("Gearbox", save));
    Spawn = KVTools::GetDictString("Spawn", save).value_or("");
    Rated = KVTools::GetDictInt("Rated", save) == 1;
    DriveCam = KVTools::GetDictInt("DriveCam", save);
    if (save.Has("Traffic")) Traffic = KVTools::GetDictInt("Traffic", save) == 1;
    JsonValue profile = save.Get("Profile");
    if (profile.IsDict()) _activeProfile = Profile(profile);
    if (withCatalogue && gdp && save.Has("GameData")) gdp->SetData(save.Get("GameData"));
}

// An empty dictionary comes back alike for no store, no save, unreadable text or a save without
// game data. Jobs is read before those checks and Fuel before parsing, so both may change although
// nothing else loads. Owned items are restored by Load1 instead, which in turn leaves Jobs and
// Fuel alone.
JsonValue LocalPlayer::Load() {
    auto* store = Store();
    if (!store) return JsonValue::MakeDict();
    // The deliveries count is its own key, so unlocks earned survive a restart.
    Jobs = store->GetInt("Jobs", Jobs);
    std::string text = store->GetString(kSaveKey, "");
    if (text.empty()) return JsonValue::MakeDict();
    Fuel = store->GetInt("Fuel", 100);
    auto parsed = platform::JsonParse(text);
    if (!parsed.ok || !parsed.value.IsDict()) return JsonValue::MakeDict();
    ReadSave(parsed.value, nullptr, false);
    JsonValue gameData = parsed.value.Get("GameData");
    return gameData.IsDict() ? gameData : JsonValue::MakeDict();
}

bool LocalPlayer::Load1(GameDataProperties* gdp) {
    auto* store = Store();
    if (!store || !store->HasKey(kSaveKey)) return false;
    std::set<int32_t> items;
    auto menu = platform::JsonParse(store->GetString(kMenuDataKey, ""));
    if (menu.ok && menu.value.IsDict()) {
        for (const std::string& name : menu.value.Keys()) {
            if (auto id = KVTools::ParseInt(name))
                items.insert(*id);
            else
                platform::Log::Warning("Owned items: dropped a member that is not an id.");
        }
    }
    // Replaced even if the save text then fails to parse; missing or unreadable menu data leaves
    // the set empty.
    _items = std::move(items);
    return LoadFromString(store->GetString(kSaveKey, ""), gdp);
}

bool LocalPlayer::LoadFromString(std::string_view text, GameDataProperties* gdp) {
    auto parsed = platform::JsonParse(text);
    if (!parsed.ok || !parsed.value.IsDict()) return false;
    ReadSave(parsed.value, gdp, true);
    return true;
}

bool LocalPlayer::LoadServerSave(const JsonValue& data, GameDataProperties* gdp, std::string_view offset) {
    JsonValue encoded = data.Get("save");
    if (encoded.Type() != JsonType::String || encoded.AsString().empty()) return false;
    auto bytes = platform::Base64Decode(encoded.AsString());
    if (!bytes || !platform::IsValidUtf8(*bytes)) {
        platform::Log::Warning("Server save refused: not base64 of UTF-8 text.");
        return false;
    }
    JsonValue kv = data.Get("kv");
    // The digest covers the decoded text, not its base64 form, and matches only with the same
    // offset it was made with.
    if (kv.Type() != JsonType::String ||
        kv.AsString() != GetSaveSerial(*bytes, SaveSettings::Current().DigestText, offset)) {
        platform::Log::Warning("Server save refused: its digest does not match.");
        return false;
    }
    // Check the text before touching anything, so a refused save changes nothing.
    auto parsed = platform::JsonParse(*bytes);
    if (!parsed.ok || !parsed.value.IsDict()) {
        platform::Log::Warning("Server save refused: not a save object.");
        return false;
    }
    JsonValue savekey = data.Get("savekey");
    // A missing or mistyped savekey clears the one held before.
    _activeProfile.SetSaveKey(savekey.Type() == JsonType::String ? std::optional<std::string>(savekey.AsString())
                                                                 : std::nullopt);
    ReadSave(parsed.value, gdp, true);
    return true;
}

void LocalPlayer::SaveJobs(const Job& job) {
    auto* store = Store();
    if (!store) return;
    // The group keeps the parts of one job together, so SavedJob doesn't meet a mix of two.
    platform::KeyValueStore::Group group(*store);
    store->SetInt("JobID", job.ID());
    store->SetInt("JobCargoID", job.CargoID());
    store->SetString("JobPickup", job.Pickup());
    store->SetString("JobDes", job.Destination());
    store->SetInt("JobLightT", job.LightTruck() ? 1 : 0);
    store->SetInt("JobCargoType", job.CargoType());
    store->SetString("JobName", job.Name());
    store->SetInt("JobWeight", job.Weight());
    store->SetInt("JobTrailerType", job.TrailerType());
}

// Null means there is no store; a store without a saved job still yields one, built from the
// defaults below. Each call makes a new object, and changes to it reach the store only through
// SaveJobs.
std::shared_ptr<Job> LocalPlayer::SavedJob() {
    auto* store = Store();
    if (!store) return nullptr;
    auto job = std::make_shared<Job>(store->GetInt("JobID", 331448), store->GetInt("JobCargoID", 43),
                                     store->GetString("JobName", "OLED TV's"), store->GetInt("JobWeight", 3000),
                                     store->GetInt("JobLightT", 0), store->GetInt("JobTrailerType", 2),
                                     store->GetInt("JobCargoType", 0));
    job->SetPickup(store->GetString("JobPickup", ""));
    job->SetDestination(store->GetString("JobDes", ""));
    return job;
}
