/*
 * Holds one process-wide settings object and lays the values of an optional file over its
 * defaults. LoadFromDataFolder parses the file and hands it to Apply, which checks each member by
 * itself, so a bad one doesn't stop the other. Load before statistics are read or written, because
 * the factor is looked up at each access: 70 stored under factor 7 reads as 10, but under factor
 * 10 as 7.
 */
#include "data/SaveSettings.h"

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

SaveSettings& SaveSettings::Current() {
    static SaveSettings settings;
    return settings;
}

// Assigns into the existing object, so references obtained from Current() stay valid.
void SaveSettings::Reset() { Current() = SaveSettings(); }

void SaveSettings::Apply(const platform::JsonValue& settings) {
    if (!settings.IsDict()) {
        platform::Log::Warning("Save settings: not an object, defaults kept.");
        return;
    }
    if (settings.Has("digestText")) {
        platform::JsonValue v = settings.Get("digestText");
        if (v.Type() == platform::JsonType::String && v.AsString().size() == 2)
            DigestText = v.AsString();
        else
            platform::Log::Warning("Save settings: digestText must be a text of two characters.");
    }
    if (settings.Has("statsFactor")) {
        platform::JsonValue v = settings.Get("statsFactor");
        // Other types, such as 2.5 or a text, become 0 and fail the range check below. The lower
        // bound of 1 also keeps Stats from dividing by zero.
        int64_t f = v.Type() == platform::JsonType::Long ? v.AsLong() : v.Type() == platform::JsonType::Int ? v.AsInt() : 0;
        if (f >= 1 && f <= 1000)
            StatsFactor = static_cast<int32_t>(f);
        else
            platform::Log::Warning("Save settings: statsFactor must be a whole number from 1 to 1000.");
    }
}

void SaveSettings::LoadFromDataFolder() {
    auto path = platform::DataFolder::FileFor(kFileName);
    if (!path) return;
    std::error_code ec;
    // The error_code overload doesn't throw on a file system error; such an error counts as a
    // missing file.
    if (!std::filesystem::exists(*path, ec)) return;
    auto text = platform::ReadTextFile(*path);
    if (!text) {
        platform::Log::Warning("Save settings: could not read the settings file, defaults kept.");
        return;
    }
    auto parsed = platform::JsonParse(*text);
    if (!parsed.ok) {
        platform::Log::Warning("Save settings: the settings file is not JSON, defaults kept.");
        return;
    }
    Current().Apply(parsed.value);
}
