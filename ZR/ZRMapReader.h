#pragma once
#include <memory>
#include <string_view>

#include "ZR/ZRMap.h"
#include "platform/json/Json.h"

// Reads map files into a cell table: the main map's cells, its version, every sub-level's cells
// shifted onto the main grid, then the asset links. A damaged file or record is logged and
// skipped; everything else still loads.
class ZRMapReader {
public:
    // The named map resource (ZRMapResources). False when the main map can't be read or parsed.
    static bool Read(std::string_view resourceName, ZRMap& map);
    // The main map's text; sub-maps still come from the resources.
    static bool ReadText(std::string_view text, ZRMap& map);
    // The top-level object of a parsed main map.
    static bool ReadObject(const platform::JsonValue& top, ZRMap& map);

    // Writes the members of a "Cells" object into the table, keys shifted by the sub-level when given.
    static void LoadCells(const platform::JsonValue& cells, const std::shared_ptr<ZRSubLevel>& sublevel,
                          ZRCellTable& table);
    // Appends, to each record with a link, copies of the linked record's assets whose idx the
    // record did not hold before.
    static void MergeLinks(ZRCellTable& table);
};
