#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/Stats.h"
#include "platform/json/Json.h"

// The player's company profile: a typed view over one dictionary that the save stores as it is.
class Profile {
public:
    explicit Profile(platform::JsonValue dict);

    // The dictionary itself (a view: changes through it are the profile's).
    const platform::JsonValue& Dict() const { return _dict; }

    int32_t ID() const;
    void SetID(int32_t id);
    std::optional<std::string> Name() const { return GetText("name"); }
    void SetName(std::optional<std::string> name) { SetText("name", std::move(name)); }
    std::optional<std::string> SaveKey() const { return GetText("savekey"); }
    void SetSaveKey(std::optional<std::string> key) { SetText("savekey", std::move(key)); }
    std::optional<std::string> UniqueId() const { return GetText("uniqueid"); }
    void SetUniqueId(std::optional<std::string> id) { SetText("uniqueid", std::move(id)); }
    bool Saved() const;
    void SetSaved(bool saved);
    int32_t StatSerial() const;
    void SetStatSerial(int32_t serial);

    // The pending statistics records, oldest first; created empty on first use.
    platform::JsonValue Stats();
    void SetStats(platform::JsonValue list);
    ::Stats AddStats();
    // The most recently added record, or none.
    std::optional<::Stats> GetNextStats();
    // Removes that very record (by identity, not by content).
    void RemoveStats(const ::Stats& s);

    // Set from the server's introduce answer; never saved.
    bool Secure = false;

private:
    std::optional<std::string> GetText(std::string_view key) const;
    void SetText(std::string_view key, std::optional<std::string> text);

    platform::JsonValue _dict;
};
