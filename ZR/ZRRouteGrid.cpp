/*
 * Mirrors the cell table in flat arrays so that a route search can step from cell to cell by
 * index. Attach sets the table and empties the mirror; Sync must then run before lookups find any
 * records. Neighbour and Crossing fill their per-cell caches on first use. Indexes stay valid
 * while the table grows, but not once Attach has run, which Sync may do itself.
 */
#include "ZR/ZRRouteGrid.h"

#include "ZR/ZRCellKey.h"
#include "ZR/ZRCrossingCache.h"

void ZRRouteGrid::Attach(ZRCellTable* table) {
    _table = table;
    _synced = 0;
    _lastSynced = nullptr;
    _cells.clear();
    _index.clear();
}

void ZRRouteGrid::Sync() {
    if (!_table) return;
    const auto& entries = _table->Entries();
    // Records are never removed, so a shorter table or another record at the last synced place
    // means the table was replaced as a whole.
    if (entries.size() < _synced || (_synced > 0 && entries[_synced - 1].data.get() != _lastSynced)) {
        ZRCellTable* table = _table;
        Attach(table);
    }
    if (entries.size() == _synced) return;
    for (size_t i = _synced; i < entries.size(); ++i) {
        Cell c;
        // An entry whose key does not parse gets no cell, so cell indexes and table positions can
        // differ; c.entry keeps the table position for Key.
        if (!ZRParseCellKey(entries[i].key, c.x, c.y)) continue;
        c.data = entries[i].data.get();
        c.entry = i;
        // emplace keeps the first record if two share a position.
        _index.emplace(Pack(c.x, c.y), static_cast<int32_t>(_cells.size()));
        _cells.push_back(c);
    }
    _synced = entries.size();
    _lastSynced = entries.back().data.get();
    // A new record may be the missing neighbour of an old one.
    for (Cell& c : _cells)
        for (int32_t& n : c.neighbours) n = -2;
}

int32_t ZRRouteGrid::Find(int32_t x, int32_t y) const {
    auto it = _index.find(Pack(x, y));
    return it == _index.end() ? kNoCell : it->second;
}

int32_t ZRRouteGrid::FindAcross(int32_t x32, int32_t y32, int sideIndex) const {
    if (sideIndex < 0 || sideIndex > 3) return kNoCell;
    // Widened to 64 bits so that a step past the int32 limits neither overflows nor wraps to the
    // far side; it gives kNoCell. Note that west is +x.
    int64_t x = x32, y = y32;
    switch (kZRSideOrder[sideIndex]) {
        case ZRNorth: ++y; break;
        case ZRSouth: --y; break;
        case ZRWest: ++x; break;
        case ZREast: --x; break;
    }
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return kNoCell;
    return Find(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

int32_t ZRRouteGrid::Neighbour(int32_t cell, int sideIndex) {
    // A failed lookup is cached as -1, so it is not repeated until Sync resets the entry to -2.
    // Unlike FindAcross, this does not check sideIndex.
    int32_t& n = _cells[cell].neighbours[sideIndex];
    if (n == -2) n = FindAcross(_cells[cell].x, _cells[cell].y, sideIndex);
    return n;
}

// A null crossing is a valid cached answer, which is why crossingKnown is kept apart from the
// pointer.
const ZRCellCrossing* ZRRouteGrid::Crossing(int32_t cell, ZRCrossingCache& cache) {
    Cell& c = _cells[cell];
    // A sub-level may give a record another template.
    if (!c.crossingKnown || c.crossingId != c.data->prefabid) {
        c.crossingId = c.data->prefabid;
        c.crossing = cache.Find(c.crossingId);
        c.crossingKnown = true;
    }
    return c.crossing;
}

void ZRRouteGrid::ForgetCrossings() {
    for (Cell& c : _cells) {
        c.crossing = nullptr;
        c.crossingKnown = false;
    }
}
