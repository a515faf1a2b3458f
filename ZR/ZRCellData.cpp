/*
 * Converts a map cell record to and from its JSON object. Writing leaves out parts that are empty
 * or zero, and reading lays an object over whatever the record already holds, so one record can be
 * built up from several objects. Bad parts are logged and passed over instead of failing the whole
 * cell.
 */
#include "ZR/ZRCellData.h"

#include "ZR/ZRJsonNumbers.h"
#include "platform/log/Log.h"

using platform::JsonType;
using platform::JsonValue;
using platform::Log;

namespace {

void Malformed(std::string_view where, const std::string& what) {
    Log::Warning("Map cell " + std::string(where.empty() ? "?" : where) + ": " + what);
}

}  // namespace

JsonValue ZRCellData::Data() const {
    JsonValue o = JsonValue::MakeDict();
    o.Set("id", prefabid);
    if (!assetlink.empty()) o.Set("link", assetlink);
    // The key is written even when there is no asset list, as an empty list, because its mere
    // presence is what sets the destinations flag on reading.
    if (destinations) {
        JsonValue dst = JsonValue::MakeList();
        if (destassets)
            for (int32_t d : *destassets) dst.Add(d);
        o.Set("dst", dst);
    }
    // A height of 0 is left out; a fresh record reads back as 0, but one that already has a height
    // keeps it.
    if (altitude != 0) o.Set("alt", altitude);
    if (!assets.empty()) {
        JsonValue list = JsonValue::MakeList();
        for (const ZRAssetData& a : assets) list.Add(a.Data());
        o.Set("assets", list);
    }
    // The minimum and maximum are written only along with at least one target.
    if (npctargets && !npctargets->empty()) {
        JsonValue npcs = JsonValue::MakeDict();
        npcs.Set("min", minnpcs);
        npcs.Set("max", maxnpcs);
        JsonValue targets = JsonValue::MakeList();
        for (const ZRNPCData& t : *npctargets) targets.Add(t.Data());
        npcs.Set("targets", targets);
        o.Set("npcs", npcs);
    }
    return o;
}

void ZRCellData::SetData(const JsonValue& object, std::string_view where) {
    prefabid = zrjson::DictInt(object, "id");
    assetlink = zrjson::DictString(object, "link");

    if (object.Has("dst")) {
        destinations = true;
        JsonValue dst = object.Get("dst");
        if (dst.IsList()) {
            std::vector<int32_t> list;
            for (const JsonValue& e : dst.Elements()) {
                int32_t v = -1;
                if (!zrjson::ReadWhole32(e, v)) {
                    Malformed(where, "a \"dst\" entry is not a number, read as not served");
                    // A bad entry still takes its place in the list, since the position selects
                    // the template's destination point: [4, "a", 7] becomes 4, -1, 7, and 7 stays
                    // with the third point.
                    v = -1;
                }
                list.push_back(v);
            }
            destassets = std::move(list);
        }
    }

    if (object.Has("alt")) altitude = zrjson::DictInt(object, "alt");

    if (object.Has("assets")) {
        JsonValue list = object.Get("assets");
        if (!list.IsList()) {
            Malformed(where, "\"assets\" is not a list, skipped");
        } else {
            // Counts skipped entries too, so the logged number is the position in the source list,
            // not in the assets vector.
            size_t i = 0;
            for (const JsonValue& e : list.Elements()) {
                ZRAssetData a;
                if (a.SetData(e))
                    assets.push_back(std::move(a));
                else
                    Malformed(where, "asset " + std::to_string(i) + " is not an array of at least 5 numbers, skipped");
                ++i;
            }
        }
    }

    if (object.Has("npcs")) {
        JsonValue npcs = object.Get("npcs");
        if (!npcs.IsDict()) {
            Malformed(where, "\"npcs\" is not an object, skipped");
            // Leaving early loses nothing else, as this is the last part read.
            return;
        }
        minnpcs = zrjson::DictInt(npcs, "min");
        maxnpcs = zrjson::DictInt(npcs, "max");
        // Created only when absent, so targets from an earlier object are kept and the new ones go
        // after them.
        if (!npctargets) npctargets.emplace();
        JsonValue targets = npcs.Get("targets");
        if (npcs.Has("targets") && !targets.IsList()) Malformed(where, "\"targets\" is not a list, skipped");
        size_t i = 0;
        for (const JsonValue& e : targets.Elements()) {
            ZRNPCData t;
            if (t.SetData(e))
                npctargets->push_back(std::move(t));
            else
                Malformed(where, "pedestrian target " + std::to_string(i) + " is not an array of at least 3 numbers, skipped");
            ++i;
        }
    }
}

// When appended objects repeat an index, the asset read earliest wins.
const ZRAssetData* ZRCellData::FindAsset(int32_t idx) const {
    for (const ZRAssetData& a : assets)
        if (a.idx == idx) return &a;
    return nullptr;
}
