#pragma once
#include <string>

#include "ZR/ZRMap.h"

// The map as text, north up and west to the left, one character a cell: the kind of road
// (| - straight, ~ bend, * curve, ^ ramp, T junction, + cross-roads, O roundabout, X flyover,
// = lane change, o dead end, C cargo centre, F fuel station, S spawn, B bus terminal), then the cells' heights
// (altitude / 2 as one digit or letter, 0 to Z).
std::string MapOverview(const ZRMap& map);
