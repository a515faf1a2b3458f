#pragma once
#include "ZR/templates/ZRCellKind.h"

// Speed limits of the cell templates' waypoints, km/h (a yard's waypoint, off the network, has none).
namespace zr_speeds {
inline constexpr float kTown = 50, kCountry = 80, kHighway = 100;
inline constexpr float kTownCurve = 40, kCountryCurve = 60, kHighwayCurve = 80;
inline constexpr float kCountryS = 50;  // an S-bend within one cell
inline constexpr float kJunction = 30, kRoundabout = 30, kTurnaround = 20, kYard = -1;

inline float StyleSpeed(ZRRoadStyle s) { return s == ZRRoadStyle::Town ? kTown : s == ZRRoadStyle::Highway ? kHighway : kCountry; }
}  // namespace zr_speeds
