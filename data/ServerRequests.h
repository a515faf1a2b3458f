#pragma once
#include <string_view>

#include "platform/json/Json.h"

class GameDataProperties;
class LocalPlayer;
class Profile;

// Requests more than one page of the menu builds.
namespace ServerRequests {

// "/introduce/": the profile's id and unique id, this device's description, platform 0.
platform::JsonValue Introduce(const Profile& profile);
// "/putsave/": the save without its profile, its digest under the profile's save key, the id.
platform::JsonValue PutSave(const LocalPlayer& player, GameDataProperties* catalogue, std::string_view offset);

}  // namespace ServerRequests
