#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

class GameDataProperties;
class LocalPlayer;
class Profile;

// What the menu's pages take from a successful game-server answer. Each takes only the members
// the answer holds, so a short answer never wipes what the player has.
namespace ServerAnswers {

// A text member, or nothing when it is missing or not a text.
std::optional<std::string> Text(const platform::JsonValue& answer, std::string_view key);
// A whole number of either width, or nothing.
std::optional<int32_t> WholeNumber(const platform::JsonValue& value);

// An introduction: funds, jobs, fuel price, advert value, token, statistics serial, secure flag.
void TakeIntroduction(const platform::JsonValue& answer, LocalPlayer& player, Profile& profile);
// A profile answer: id, name, unique id and save key.
void TakeProfile(const platform::JsonValue& answer, Profile& profile);
// "items", a list of ids: the owned set becomes exactly those. True when the catalogue then
// dropped active options that are no longer owned.
bool TakeItems(const platform::JsonValue& answer, LocalPlayer& player, GameDataProperties* catalogue);

// "vehicles", a list of [vehicle id, jobs, mileage]: each catalogue vehicle listed is marked
// owned and takes its jobs and mileage. Entries that don't read, or name no vehicle, are skipped.
struct ListedVehicles {
    std::optional<int32_t> first;
    int32_t firstJobs = 0;
    std::optional<int32_t> lastJobs;
    // The player's current vehicle is among them.
    bool current = false;
};
ListedVehicles TakeVehicles(const platform::JsonValue& answer, const LocalPlayer& player, GameDataProperties* catalogue);

}  // namespace ServerAnswers
