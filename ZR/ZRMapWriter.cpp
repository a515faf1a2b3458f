/*
 * Serialises a map either as one JSON value or as text laid out by hand with a line for each cell.
 * Both forms carry the same members, so a member added to ToJson has to be added to the pretty
 * branch of ToText too.
 */
#include "ZR/ZRMapWriter.h"

using platform::JsonValue;

JsonValue ZRMapWriter::ToJson(const ZRMap& map) {
    JsonValue top = JsonValue::MakeDict();
    JsonValue cells = JsonValue::MakeDict();
    for (const ZRCellTable::Entry& e : map.cells.Entries()) cells.Set(e.key, e.data->Data());
    top.Set("Cells", cells);
    top.Set("version", map.version);
    if (!map.subLevels.empty()) {
        JsonValue subs = JsonValue::MakeList();
        for (const auto& s : map.subLevels) subs.Add(s->Data());
        top.Set("SubLevels", subs);
    }
    return top;
}

std::string ZRMapWriter::ToText(const ZRMap& map, bool pretty) {
    if (!pretty) return platform::JsonWrite(ToJson(map));
    // One cell per line: readable, and a changed cell is a one-line difference.
    std::string out = "{\n\"Cells\": {";
    bool first = true;
    for (const ZRCellTable::Entry& e : map.cells.Entries()) {
        // The separator goes before each cell but the first, so no comma trails the last one and
        // an empty table still gives valid JSON.
        out += first ? "\n" : ",\n";
        first = false;
        out += platform::JsonWrite(JsonValue(e.key)) + ": " + platform::JsonWrite(e.data->Data());
    }
    out += "\n},\n\"version\": " + std::to_string(map.version);
    if (!map.subLevels.empty()) {
        JsonValue subs = JsonValue::MakeList();
        for (const auto& s : map.subLevels) subs.Add(s->Data());
        out += ",\n\"SubLevels\": " + platform::JsonWrite(subs);
    }
    out += "\n}\n";
    return out;
}
