#pragma once
#include <cstdint>

#include "ZR/ZRDirection.h"

// A move through a cell from the side it is entered by to the side it is left by. Right turns:
// North to West, West to South, South to East, East to North; left turns the other way round;
// back means leaving by the entry side.
enum class ZRCellMove { None, Right, Straight, Left, Back };

// None unless both are single sides.
ZRCellMove ZRMoveOf(int32_t entry, int32_t exit);
// The exit side of a right (left) turn from an entry side; 0 for anything but a single side.
ZRDirection ZRRightTurnExit(int32_t entry);
ZRDirection ZRLeftTurnExit(int32_t entry);
