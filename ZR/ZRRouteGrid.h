#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZR/ZRCellTable.h"

class ZRCellCrossing;
class ZRCrossingCache;

// The cell table seen as a grid for route search: a dense index per record, its position, its
// neighbours across each side and its template's crossing table, in flat arrays. The table only
// grows, so Sync takes in the records added since the last call.
class ZRRouteGrid {
public:
    static constexpr int32_t kNoCell = -1;

    void Attach(ZRCellTable* table);
    ZRCellTable* Table() const { return _table; }
    // Takes in new records; starts over when the table is another one than last time.
    void Sync();

    int32_t Size() const { return static_cast<int32_t>(_cells.size()); }
    // The index of the record at (x, y), or kNoCell.
    int32_t Find(int32_t x, int32_t y) const;
    // The index of the record across side number sideIndex from (x, y), or kNoCell.
    int32_t FindAcross(int32_t x, int32_t y, int sideIndex) const;
    // The neighbour across side number sideIndex (order North, South, West, East), or kNoCell.
    int32_t Neighbour(int32_t cell, int sideIndex);

    int32_t X(int32_t cell) const { return _cells[cell].x; }
    int32_t Y(int32_t cell) const { return _cells[cell].y; }
    ZRCellData* Data(int32_t cell) const { return _cells[cell].data; }
    const std::string& Key(int32_t cell) const { return _table->Entries()[_cells[cell].entry].key; }
    // The crossing table of the record's current template, or nullptr (no such template).
    const ZRCellCrossing* Crossing(int32_t cell, ZRCrossingCache& cache);
    // Drops the crossing tables taken from a cache that is being emptied.
    void ForgetCrossings();

private:
    struct Cell {
        int32_t x = 0, y = 0;
        ZRCellData* data = nullptr;
        size_t entry = 0;                 // position in the table
        int32_t crossingId = 0;           // template id the cached crossing belongs to
        const ZRCellCrossing* crossing = nullptr;
        bool crossingKnown = false;
        int32_t neighbours[4] = {-2, -2, -2, -2};  // -2: not looked up yet
    };
    static uint64_t Pack(int32_t x, int32_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    ZRCellTable* _table = nullptr;
    size_t _synced = 0;              // table entries taken in
    const ZRCellData* _lastSynced = nullptr;
    std::vector<Cell> _cells;
    std::unordered_map<uint64_t, int32_t> _index;
};
