#pragma once
#include <optional>
#include <string>

class Profile;

// The toast for the game server's refusal to save a profile, for the refusals every page that
// saves one explains the same way; nothing for any other code.
struct ProfileSaveRefusal {
    std::string text;
    bool queue = true;
};
std::optional<ProfileSaveRefusal> ExplainProfileSaveRefusal(const std::string& code, const Profile& profile);
