#pragma once
#include <string>

#include "platform/json/Json.h"

// The publisher's identifiers: the ad units and the video service's game id, the developer name
// and the game's own id on the store, and the store's web address. Settings, so a build can
// change them without touching code; the defaults are the game's own values.
struct PublisherSettings {
    // Optional file in the data folder whose members override the defaults.
    static constexpr const char* kFileName = "publisher.json";

    std::string BannerUnit = "mirefold-haulage-banner";
    std::string InterstitialUnit = "mirefold-haulage-interstitial";
    std::string RewardedUnit = "mirefold-haulage-rewarded";
    std::string VideoGameId = "7702194";
    // The publisher's name on the store, as its developer page is found.
    std::string DeveloperName = "Mirefold Games";
    // This game on the store (empty: the platform does not know it, and rating opens nothing).
    std::string AppStoreId = "com.mirefold.haulage";
    // https only: the store's pages are this plus a fixed path and query.
    std::string StoreBase = "https://store.mirefold.example";

    static PublisherSettings& Current();
    // Back to the defaults (tests).
    static void Reset();
    // Takes the members it knows from a settings object (texts; the store base must be a plain
    // https address); anything else is logged and the current value stays.
    void Apply(const platform::JsonValue& settings);
    // Reads the optional settings file of the data folder; a missing file changes nothing.
    static void LoadFromDataFolder();
};
