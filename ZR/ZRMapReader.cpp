/*
 * Fills one shared cell table from map JSON, then ties its records together. Each read method
 * unpacks one layer and hands the rest on: resource name to text, text to object, object to cells.
 * The main map's cells go in first, then each sub-level's under shifted keys, and asset links are
 * merged last, when the table is full. Only an unreadable main map makes a read fail; trouble
 * further down is logged and that part left out.
 */
#include "ZR/ZRMapReader.h"

#include <unordered_set>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRJsonNumbers.h"
#include "ZR/ZRMapResources.h"
#include "platform/log/Log.h"

using platform::JsonValue;
using platform::Log;

namespace {

std::optional<JsonValue> ParseMapText(std::string_view text, std::string_view what) {
    platform::JsonParseResult parsed = platform::JsonParse(text);
    if (!parsed.ok) {
        Log::Error("Map " + std::string(what) + " is not valid JSON: " + parsed.error);
        return std::nullopt;
    }
    if (!parsed.value.IsDict()) {
        Log::Error("Map " + std::string(what) + " is not a JSON object");
        return std::nullopt;
    }
    return parsed.value;
}

// An empty object stands in for a missing one, so the caller's loop finds no cells and the version
// and sub-levels still load.
JsonValue CellsOf(const JsonValue& top, std::string_view what) {
    JsonValue cells = top.Get("Cells");
    if (!cells.IsDict()) {
        Log::Error("Map " + std::string(what) + " has no \"Cells\" object");
        return JsonValue::MakeDict();
    }
    return cells;
}

// Reads one level deep: from a sub-map only the cells are taken, not its own version or sub-level
// list. The sub-level joins map.subLevels only once its text has been found and parsed.
void LoadSubLevel(const JsonValue& object, size_t index, ZRMap& map) {
    const std::string what = "sub-level " + std::to_string(index);
    if (!object.IsDict()) {
        Log::Error("Map " + what + " is not an object, skipped");
        return;
    }
    auto sub = std::make_shared<ZRSubLevel>(object);
    std::optional<std::string> name = sub->ResourceName();
    if (!name) {
        Log::Error("Map " + what + " has no name, skipped");
        return;
    }
    std::optional<std::string> text = ZRMapResources::Load(*name);
    if (!text) return;  // logged by the lookup
    std::optional<JsonValue> top = ParseMapText(*text, "\"" + *name + "\"");
    if (!top) return;
    sub->LoadCells = true;
    sub->LoadAssets = true;
    ZRMapReader::LoadCells(CellsOf(*top, "\"" + *name + "\""), sub, map.cells);
    map.subLevels.push_back(sub);
}

}  // namespace

bool ZRMapReader::Read(std::string_view resourceName, ZRMap& map) {
    std::optional<std::string> text = ZRMapResources::Load(resourceName);
    if (!text) return false;
    return ReadText(*text, map);
}

bool ZRMapReader::ReadText(std::string_view text, ZRMap& map) {
    std::optional<JsonValue> top = ParseMapText(text, "file");
    if (!top) return false;
    return ReadObject(*top, map);
}

bool ZRMapReader::ReadObject(const JsonValue& top, ZRMap& map) {
    if (!top.IsDict()) {
        Log::Error("Map file is not a JSON object");
        return false;
    }
    LoadCells(CellsOf(top, "file"), nullptr, map.cells);
    if (top.Has("version")) map.version = zrjson::DictInt(top, "version");
    if (top.Has("SubLevels")) {
        JsonValue subs = top.Get("SubLevels");
        if (!subs.IsList()) Log::Error("Map \"SubLevels\" is not a list, skipped");
        size_t i = 0;
        for (const JsonValue& s : subs.Elements()) LoadSubLevel(s, i++, map);
    }
    // Has to follow the sub-levels, since a link may name a cell that one of them brought in.
    MergeLinks(map.cells);
    return true;
}

void ZRMapReader::LoadCells(const JsonValue& cells, const std::shared_ptr<ZRSubLevel>& sublevel, ZRCellTable& table) {
    for (const auto& [fileKey, object] : cells.Items()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(fileKey, x, y)) {
            Log::Warning("Map cell key \"" + fileKey + "\" is not x_y, skipped");
            continue;
        }
        if (!object.IsDict()) {
            Log::Warning("Map cell " + fileKey + " is not an object, skipped");
            continue;
        }
        std::string key = fileKey;
        if (sublevel) {
            std::optional<std::string> shifted = sublevel->GetKey(fileKey);
            if (!shifted) {
                Log::Warning("Map cell " + fileKey + " can't be shifted onto the main map, skipped");
                continue;
            }
            key = *shifted;
        }
        ZRCellData& record = table.GetOrAdd(key);
        record.sublevel = sublevel;
        record.SetData(object, key);
    }
}

// Works in table order, which matters for chains: if A links to B and B to C, A also receives C's
// assets when B comes before A, and only B's own otherwise.
void ZRMapReader::MergeLinks(ZRCellTable& table) {
    for (const ZRCellTable::Entry& entry : table.Entries()) {
        ZRCellData& record = *entry.data;
        if (record.assetlink.empty()) continue;
        const ZRCellData* linked = table.Find(record.assetlink);
        if (!linked) {
            Log::Warning("Map cell " + entry.key + " links to " + record.assetlink + ", which has no record");
            continue;
        }
        // Holds the ids from before the merge and isn't extended by it: a record with idx 1 and 2
        // linked to one with 2, 3 and 3 ends with 1, 2, 3 and 3.
        std::unordered_set<int32_t> own;
        for (const ZRAssetData& a : record.assets) own.insert(a.idx);
        // Copy first: the linked record may be this one.
        std::vector<ZRAssetData> added;
        for (const ZRAssetData& a : linked->assets)
            if (!own.count(a.idx)) added.push_back(ZRAssetData::CopyOf(a));
        for (ZRAssetData& a : added) record.assets.push_back(std::move(a));
    }
}
