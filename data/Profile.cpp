/*
 * Keeps the profile's saved fields in one JSON dictionary, so a setter's change is already in what
 * gets saved. The statistics list and its records are handed out as views that share their content
 * with that dictionary.
 */
#include "data/Profile.h"

#include "data/KVTools.h"

using platform::JsonType;
using platform::JsonValue;

// Anything but a dictionary is replaced by an empty one, so the setters have something to write
// into.
Profile::Profile(JsonValue dict) : _dict(dict.IsDict() ? std::move(dict) : JsonValue::MakeDict()) {}

int32_t Profile::ID() const { return KVTools::GetDictInt("id", _dict); }
void Profile::SetID(int32_t id) { _dict.Set("id", id); }

bool Profile::Saved() const { return KVTools::GetDictInt("saved", _dict) != 0; }
void Profile::SetSaved(bool saved) { _dict.Set("saved", static_cast<int32_t>(saved ? 1 : 0)); }

int32_t Profile::StatSerial() const { return KVTools::GetDictInt("statserial", _dict); }
void Profile::SetStatSerial(int32_t serial) { _dict.Set("statserial", serial); }

std::optional<std::string> Profile::GetText(std::string_view key) const {
    JsonValue v = _dict.Get(key);
    if (v.Type() != JsonType::String) return std::nullopt;
    return v.AsString();
}

// No text is stored as a JSON null, which GetText reads back as nullopt, just like a missing key.
void Profile::SetText(std::string_view key, std::optional<std::string> text) {
    if (text)
        _dict.Set(key, std::move(*text));
    else
        _dict.Set(key, nullptr);
}

JsonValue Profile::Stats() {
    JsonValue list = _dict.Get("stats");
    if (!list.IsList()) {
        // A missing key (or one holding something else) starts a fresh list.
        list = JsonValue::MakeList();
        _dict.Set("stats", list);
    }
    return list;
}

void Profile::SetStats(JsonValue list) { _dict.Set("stats", std::move(list)); }

::Stats Profile::AddStats() {
    JsonValue record = JsonValue::MakeDict();
    // Stats() first puts a list in the dictionary if there is none; the record returned is the one
    // in the list, so later setters fill it in place.
    Stats().Add(record);
    return ::Stats(record);
}

std::optional<::Stats> Profile::GetNextStats() {
    JsonValue list = Stats();
    if (list.Size() == 0) return std::nullopt;
    JsonValue last = list.At(list.Size() - 1);
    // A last entry that is no dictionary gives none, even when older records exist.
    if (!last.IsDict()) return std::nullopt;
    return ::Stats(last);
}

void Profile::RemoveStats(const ::Stats& s) {
    // Reads the key directly instead of through Stats(), so removing from a profile without a list
    // doesn't create one.
    JsonValue list = _dict.Get("stats");
    if (list.IsList()) list.RemoveSame(s.Dict());
}
