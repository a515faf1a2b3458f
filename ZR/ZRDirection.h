#pragma once
#include <cstdint>
#include <string>

// A side of a map cell. Sets of sides (a cell's exits, a destination's access sides) are the
// bitwise OR of these values; 15 means any side.
enum ZRDirection : int32_t {
    ZRNorth = 1,
    ZRSouth = 2,
    ZRWest = 4,
    ZREast = 8,
};

// A set of sides as stored in records and templates.
using ZRDirectionSet = int32_t;

inline constexpr ZRDirectionSet kZRAllSides = ZRNorth | ZRSouth | ZRWest | ZREast;
// The order in which every loop over the four sides runs.
inline constexpr ZRDirection kZRSideOrder[4] = {ZRNorth, ZRSouth, ZRWest, ZREast};

// North <-> South, West <-> East; anything that is not a single side gives 0.
ZRDirection GetOppositeDirection(int32_t side);
// The side of the from-cell through which the to-cell is reached; y is tested first, 0 for the same cell.
ZRDirection GetExitDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// The name of a single side ("ZRNorth"...); any other value in decimal (0 prints "0").
std::string ZRDirectionName(int32_t side);
// The side named by text ("ZRWest"), or 0.
ZRDirection ZRDirectionFromName(const std::string& name);
// Position 0..3 of a single side in kZRSideOrder, or -1.
int ZRSideIndex(int32_t side);
// Grid step across a side: North is y + 1, South y - 1, West x + 1, East x - 1.
void ZRStepAcross(int32_t side, int32_t& x, int32_t& y);
