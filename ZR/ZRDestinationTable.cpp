/*
 * Fill walks the cell table in order and hands each asset with custom data to Offer, which writes
 * the cargo centres into the slot range of their template id. The cursor that carries the running
 * slots belongs to one fill, so a second fill starts each range again and overwrites its slots
 * from the front.
 */
#include "ZR/ZRDestinationTable.h"

#include "ZR/ZRCellKey.h"
#include "ZR/ZRCellTable.h"
#include "platform/log/Log.h"

ZRDestinationTable& ZRDestinationTable::Instance() {
    static ZRDestinationTable table;
    return table;
}

const std::string& ZRDestinationTable::Name(int slot) const {
    static const std::string empty;
    return slot >= 0 && slot < kSlotCount ? _slots[slot].name : empty;
}

bool ZRDestinationTable::HasCell(int slot) const { return slot >= 0 && slot < kSlotCount && _slots[slot].hasCell; }
int ZRDestinationTable::CellX(int slot) const { return HasCell(slot) ? _slots[slot].x : 0; }
int ZRDestinationTable::CellY(int slot) const { return HasCell(slot) ? _slots[slot].y : 0; }

int ZRDestinationTable::Offer(int32_t assetPrefabId, const platform::JsonValue& custom, int cellX, int cellY,
                              Cursor& cursor) {
    if (!custom.IsDict() || !custom.Has("CargoCenter")) return -1;
    platform::JsonValue centre = custom.Get("CargoCenter");
    // The name is element 1, so a shorter list cannot hold one.
    if (!centre.IsList() || centre.Size() < 2) return -1;
    for (size_t r = 0; r < kRanges.size(); ++r) {
        if (kRanges[r].assetPrefabId != assetPrefabId) continue;
        // A number or nothing where the name should be: the job cycle would offer a nameless company.
        std::string name = centre.At(1).AsString();
        if (name.empty()) {
            platform::Log::Warning("Destination table: the cargo centre of template " + std::to_string(assetPrefabId) +
                                   " at " + std::to_string(cellX) + "_" + std::to_string(cellY) +
                                   " has no name; it is no destination");
            return -1;
        }
        int slot = cursor.next[r];
        // Template 214 owns slots 21 to 37. At 38 its range is full, and writing on would
        // overwrite the first centre of template 206.
        if (slot >= kRanges[r].first + kRanges[r].count) {
            platform::Log::Warning("Destination table: no slot left for cargo centre '" + name + "' of template " +
                                   std::to_string(assetPrefabId) + " at " + std::to_string(cellX) + "_" +
                                   std::to_string(cellY));
            return -1;
        }
        _slots[slot] = {std::move(name), true, cellX, cellY};
        // Moves on only after a write, so a centre refused for its missing name leaves no gap in
        // the range.
        cursor.next[r] = slot + 1;
        return slot;
    }
    return -1;
}

void ZRDestinationTable::Fill(const ZRCellTable& cells) {
    Cursor cursor;
    for (const auto& entry : cells.Entries()) {
        int32_t x = 0, y = 0;
        // A record whose key does not parse as a cell position is passed over with all its assets.
        if (!ZRParseCellKey(entry.key, x, y)) continue;
        for (const auto& asset : entry.data->assets)
            if (asset.custom) Offer(asset.prefabid, *asset.custom, x, y, cursor);
    }
}

void ZRDestinationTable::Reset() { _slots = {}; }
