/*
 * Builds the JSON bodies of two server requests from the profile and the player, and leaves
 * sending them to the caller.
 */
#include "data/ServerRequests.h"

#include <string>

#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "data/Profile.h"

using platform::JsonValue;

namespace ServerRequests {

JsonValue Introduce(const Profile& profile) {
    JsonValue request = JsonValue::MakeDict();
    request.Set("id", profile.ID());
    request.Set("uniqueid", profile.UniqueId().value_or(""));
    request.Set("device", "");
    request.Set("description", KVTools::GetDeviceDescription());
    request.Set("platform", static_cast<int32_t>(0));
    return request;
}

JsonValue PutSave(const LocalPlayer& player, GameDataProperties* catalogue, std::string_view offset) {
    const Profile& profile = player.ActiveProfile();
    // The save text is made once and used both as the "save" member and as the digest's input; the
    // digest must cover exactly the text that is sent.
    const std::string save = player.GetSaveForServer(catalogue);
    JsonValue request = JsonValue::MakeDict();
    request.Set("save", save);
    request.Set("kv", LocalPlayer::GetSaveSerial(save, profile.SaveKey().value_or(""), offset));
    request.Set("id", profile.ID());
    return request;
}

}  // namespace ServerRequests
