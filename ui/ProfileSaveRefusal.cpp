/*
 * Turns three refusal codes of the server into toast texts. Any other code gives nullopt, and the
 * caller then has to word the message itself.
 */
#include "ui/ProfileSaveRefusal.h"

#include "data/Profile.h"

std::optional<ProfileSaveRefusal> ExplainProfileSaveRefusal(const std::string& code, const Profile& profile) {
    if (code == "errNameNotAvailable")
        return ProfileSaveRefusal{"Sorry '" + profile.Name().value_or("") + "' is taken!", false};
    if (code == "errNoAccess") return ProfileSaveRefusal{"Profile not available!", true};
    if (code == "errNoPassword") return ProfileSaveRefusal{"Enter password for profile!", true};
    return std::nullopt;
}
