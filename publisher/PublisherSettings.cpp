/*
 * Holds one process-wide set of publisher settings that starts at the defaults. LoadFromDataFolder
 * parses the optional file and hands the result to Apply, which takes over each valid member by
 * itself, so one bad value doesn't discard the others.
 */
#include "publisher/PublisherSettings.h"

#include <filesystem>
#include <utility>

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/web/WebAddress.h"

PublisherSettings& PublisherSettings::Current() {
    static PublisherSettings settings;
    return settings;
}

// Assigns in place, so references already taken from Current() stay valid and see the defaults.
void PublisherSettings::Reset() { Current() = PublisherSettings(); }

void PublisherSettings::Apply(const platform::JsonValue& settings) {
    if (!settings.IsDict()) {
        platform::Log::Warning("Publisher settings: not an object, defaults kept.");
        return;
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"bannerUnit", &BannerUnit},       {"interstitialUnit", &InterstitialUnit}, {"rewardedUnit", &RewardedUnit},
        {"videoGameId", &VideoGameId},     {"developerName", &DeveloperName},       {"appStoreId", &AppStoreId},
        {"storeBase", &StoreBase},
    };
    for (const auto& [key, field] : texts) {
        if (!settings.Has(key)) continue;
        platform::JsonValue v = settings.Get(key);
        if (v.Type() != platform::JsonType::String) {
            platform::Log::Warning(std::string("Publisher settings: ") + key + " must be a text.");
            continue;
        }
        // Only StoreBase has a rule on its content; it is recognised by the address of its field.
        if (field == &StoreBase && !platform::WebAddress::IsHttpsBase(v.AsString())) {
            platform::Log::Warning("Publisher settings: storeBase must be a plain https address.");
            continue;
        }
        *field = v.AsString();
    }
}

void PublisherSettings::LoadFromDataFolder() {
    auto path = platform::DataFolder::FileFor(kFileName);
    if (!path) return;
    std::error_code ec;
    // A failed check counts as no file and returns without a warning.
    if (!std::filesystem::exists(*path, ec)) return;
    auto text = platform::ReadTextFile(*path);
    auto parsed = text ? platform::JsonParse(*text) : platform::JsonParseResult{};
    if (!parsed.ok) {
        platform::Log::Warning("Publisher settings: the settings file can't be read as JSON, defaults kept.");
        return;
    }
    // Applied over the current values, not over fresh defaults: a member absent from the file
    // keeps what an earlier Apply gave it.
    Current().Apply(parsed.value);
}
