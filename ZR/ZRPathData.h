#pragma once
#include <cstdint>
#include <string>

#include "ZR/ZRDirection.h"

class ZRCellData;

// One step of a route's path: a cell with the side it is entered through and the side it is
// left through (0 for the last step; entry 0 for the start cell of a path to a known cell).
// A step's predecessor is the step before it in its path.
struct ZRPathData {
    int32_t X = 0;
    int32_t Y = 0;
    // The search's sort key: cells crossed from the start, or the grid distance to the target.
    int32_t distance = 0;
    std::string key;
    ZRCellData* cd = nullptr;
    ZRDirection entry = static_cast<ZRDirection>(0);
    ZRDirection exit = static_cast<ZRDirection>(0);

    ZRPathData() = default;
    ZRPathData(int32_t x, int32_t y, int32_t entrySide, ZRCellData* record);
    // With the cell's key made already.
    ZRPathData(int32_t x, int32_t y, std::string cellKey, int32_t entrySide, ZRCellData* record);

    // The same grid position.
    bool Equals(const ZRPathData& other) const { return this == &other || (X == other.X && Y == other.Y); }
    // key_Entry->Exit with the sides' short names ("3_4_South->North", " ? " for no side).
    std::string ToString() const;
};

// "North" for ZRNorth...; " ? " for 0 and anything that is not a single side.
std::string ZRSideShortName(int32_t side);
