#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

class ZRCellTable;

// The 54 destination slots of the job offers, shared by every scene for the whole process:
// slot i holds the name and the cell of cargo centre i. The world manager fills it from the
// map's cargo centres, in table order, into four fixed ranges chosen by the centre's asset
// template id, so the same map gives the same slots at every drive.
class ZRDestinationTable {
public:
    static constexpr int kSlotCount = 54;
    struct Range {
        int32_t assetPrefabId;
        int first;
        int count;
    };
    static constexpr std::array<Range, 4> kRanges{{{204, 0, 21}, {214, 21, 17}, {206, 38, 9}, {215, 47, 7}}};

    // The running slot of each range during one fill.
    struct Cursor {
        std::array<int, kRanges.size()> next{kRanges[0].first, kRanges[1].first, kRanges[2].first,
                                             kRanges[3].first};
    };

    static ZRDestinationTable& Instance();

    // Empty for a slot that no centre filled (or out of range).
    const std::string& Name(int slot) const;
    // Whether a centre filled the slot, and its cell. A centre at (0, 0) is a real cell here.
    bool HasCell(int slot) const;
    int CellX(int slot) const;
    int CellY(int slot) const;

    // One placed asset of the map, met in table order: when it is a cargo centre of one of the
    // four template ids with a "CargoCenter" list of at least two elements, its name goes to the
    // running slot of its range. Returns the slot written, or -1. A range that is full takes
    // no more centres, and a centre whose second element is no text (or empty) fills no slot
    // (both logged).
    int Offer(int32_t assetPrefabId, const platform::JsonValue& custom, int cellX, int cellY, Cursor& cursor);

    // Every asset of every record, in table order and asset order, offered once. Slots that no
    // centre fills keep what they held.
    void Fill(const ZRCellTable& cells);

    // Back to the empty table (tests).
    void Reset();

private:
    struct Slot {
        std::string name;
        bool hasCell = false;
        int x = 0;
        int y = 0;
    };
    std::array<Slot, kSlotCount> _slots;
};
