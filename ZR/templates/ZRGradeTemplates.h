#pragma once
#include <cstdint>
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

// The cell templates of roads that bend within their cell and of grades: ramps that climb one
// step of altitude over the cell, straight or bending, at the standard and the steep rise.
class ZRGradeTemplates {
public:
    // Bend amplitudes, metres: one bend of a country road or a highway, an S of a country road.
    static constexpr float kCountryBend = 8, kHighwayBend = 5, kCountryS = 3.5f;

    // A ramp from the side opposite `rising` up to `rising`, `rise` metres higher there.
    static ZRCellTemplate Grade(int32_t id, const char* name, ZRRoadStyle style, int32_t rising, int lanes, int32_t rise,
                                ZRRoadBend bend);
    // Appends the bends and the grades beyond the plain ramps.
    static void AddBendsAndGrades(std::vector<ZRCellTemplate>& all);
};
