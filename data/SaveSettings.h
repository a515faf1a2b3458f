#pragma once
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

// Constants of the save that act as keys: the two-character text mixed into the digest of a
// server save, and the factor that hides the true values of the statistics. They are settings
// so a build can change them without touching code; the defaults are the game's own values.
struct SaveSettings {
    static constexpr const char* kDefaultDigestText = "Rk";
    static constexpr int32_t kDefaultStatsFactor = 7;
    // Optional file in the data folder whose members override the defaults.
    static constexpr const char* kFileName = "save_settings.json";

    std::string DigestText = kDefaultDigestText;
    int32_t StatsFactor = kDefaultStatsFactor;

    static SaveSettings& Current();
    // Back to the defaults (tests).
    static void Reset();

    // Takes "digestText" (exactly two characters) and "statsFactor" (1 or more) from a settings
    // object; anything else is logged and the current value stays.
    void Apply(const platform::JsonValue& settings);
    // Reads the optional settings file of the data folder; a missing file changes nothing.
    static void LoadFromDataFolder();
};
