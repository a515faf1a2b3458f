#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/BVKQuality.h"
#include "data/GearboxType.h"
#include "data/InputMode.h"
#include "data/Profile.h"
#include "platform/json/Json.h"

namespace platform {
class KeyValueStore;
}
class GameDataProperties;
class Job;

// The player's process-wide state (options, money, fuel, owned items, the active profile) and
// the owner of the local save in the key-value store: the whole save as JSON under "save", the
// owned-item set under "MenuData" and a few loose keys written one at a time.
//
// It is a plain object, created on first use; tests reset it with ResetInstance(). Every store
// access goes to the current runtime's store service; without one the state lives in memory.
class LocalPlayer {
public:
    static LocalPlayer& Instance();
    static void ResetInstance();

    float SoundFxVolume = 1.0f;
    float MusicVolume = 1.0f;
    int32_t VehicleID = 3;
    bool Rated = false;
    int32_t DriveCam = 2;
    bool Traffic = true;
    GearboxType Gearbox = GearboxType::eAutomatic;
    std::string Spawn = "8_7 ZRWest";
    // Server login token: kept in memory only, never saved or logged.
    std::optional<std::string> Token;
    int32_t Jobs = 0;
    int32_t Fuel = 100;
    float FuelPrice = 1.0f;
    int32_t AdValue = 70;
    std::optional<std::string> SaveGameVersion;
    ::InputMode InputMode = ::InputMode::eTilt;
    BVKQuality GameQuality = BVKQuality::eAuto;
    bool SaveGameLoaded = false;
    bool RealGameplay = false;
    bool LoadAdOnLevelLoad = false;
    int32_t AdConf = 0;
    std::vector<int32_t> Used_destion_i_;
    int32_t Distance_use = 0;
    float Fuel_use = 0.0f;

    Profile& ActiveProfile() { return _activeProfile; }
    const Profile& ActiveProfile() const { return _activeProfile; }
    void SetActiveProfile(Profile profile) { _activeProfile = std::move(profile); }

    // Funds live in the store: every set writes "Funds" at once, every get reads it.
    int32_t Funds() const;
    void SetFunds(int32_t funds);
    int32_t Distance_Use();
    void SetDistance_Use(int32_t metres);
    float Fuel_Use();
    void SetFuel_Use(float litres);
    // Destination indexes already used; more than kMaxUsedDestinations entries start afresh.
    std::vector<int32_t> Used_destion_i();
    void SetUsed_destion_i(std::vector<int32_t> used);
    static constexpr size_t kMaxUsedDestinations = 48;

    bool CargoLight_bool() const { return VehicleID == 2 || VehicleID == 4 || VehicleID == 6; }
    bool Online() const { return Token && !Token->empty(); }

    void AddItem(int32_t id) { _items.insert(id); }
    bool IsItem(int32_t id) const { return _items.count(id) != 0; }
    void RemoveItem(int32_t id) { _items.erase(id); }
    void ClearItems() { _items.clear(); }
    const std::set<int32_t>& Items() const { return _items; }

    static Profile CreateNewProfile();

    platform::JsonValue PrepareSaveData(GameDataProperties* gdp) const;
    std::string GetSaveForServer(GameDataProperties* gdp) const;
    static std::string GetSaveSerial(std::string_view s, std::string_view key, std::string_view offset);

    void Save(GameDataProperties* gdp);
    // Loading at menu start: Load, then Load1. Load reads the loose keys and the save's fields
    // and gives the save's "GameData" object, or an empty object when there is none (a missing,
    // empty or broken save, or one without "GameData"), so Load1 always runs and always reads
    // the owned-item set.
    platform::JsonValue Load();
    bool Load1(GameDataProperties* gdp);
    bool LoadFromString(std::string_view text, GameDataProperties* gdp);
    // A save that came from the server: base64 text under "save", its digest under "kv".
    bool LoadServerSave(const platform::JsonValue& data, GameDataProperties* gdp, std::string_view offset);

    // The job in progress, in its keys: id, cargo id, pick-up and destination cell keys, the
    // light-truck flag and the cargo type, and its name, weight and trailer type so a restored
    // job is the one that was taken.
    void SaveJobs(const Job& job);
    // The stored job in progress; a key that is missing reads its default (a save written
    // before the name, weight and trailer type were kept gives "OLED TV's", 3000 kg, type 2).
    std::shared_ptr<Job> SavedJob();

private:
    LocalPlayer();
    static platform::KeyValueStore* Store();
    // Reads the save table's keys; the catalogue section only when gdp is given.
    void ReadSave(const platform::JsonValue& save, GameDataProperties* gdp, bool withCatalogue);

    Profile _activeProfile;
    std::set<int32_t> _items;
    int32_t _funds = 100;

    static std::unique_ptr<LocalPlayer> _instance;
};
