/*
 * Generates the templates of roads that bend within their cell and of roads that climb, by looping
 * over style, side, rise and bend and passing each combination to Bend or Grade. Both drive a
 * ZRCellTemplateBuilder, with the sideways swing from Amplitude and the speed limit from
 * BendSpeed. AddBendsAndGrades numbers the results from one running counter, so the loop order and
 * the skipped combinations decide which id a road gets.
 */
#include "ZR/templates/ZRGradeTemplates.h"

#include <string>

#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "ZR/templates/ZRRoadSpeeds.h"

using namespace zr_speeds;
using B = ZRCellTemplateBuilder;

namespace {

const char* SideName(int32_t side) {
    switch (side) {
        case ZRNorth: return "north";
        case ZRSouth: return "south";
        case ZRWest: return "west";
        default: return "east";
    }
}

const char* BendName(ZRRoadBend bend) {
    switch (bend) {
        case ZRRoadBend::Left: return "bending left";
        case ZRRoadBend::Right: return "bending right";
        case ZRRoadBend::SLeft: return "S-bend, left first";
        case ZRRoadBend::SRight: return "S-bend, right first";
        case ZRRoadBend::None: break;
    }
    return "straight";
}

bool IsS(ZRRoadBend bend) { return bend == ZRRoadBend::SLeft || bend == ZRRoadBend::SRight; }

// The S test comes first, so an S swings 3.5 m whatever the style. None has no case of its own and
// would get the amplitude of a single bend, which is why Grade asks only when the road does bend.
float Amplitude(ZRRoadStyle style, ZRRoadBend bend) {
    if (IsS(bend)) return ZRGradeTemplates::kCountryS;
    return style == ZRRoadStyle::Highway ? ZRGradeTemplates::kHighwayBend : ZRGradeTemplates::kCountryBend;
}

// A straight road keeps its style's limit, so a highway has 100 km/h straight and 80 in a bend, a
// country road 80, 60 and, in an S, 50.
float BendSpeed(ZRRoadStyle style, ZRRoadBend bend) {
    if (bend == ZRRoadBend::None) return StyleSpeed(style);
    if (IsS(bend)) return kCountryS;
    return style == ZRRoadStyle::Highway ? kHighwayCurve : kCountryCurve;
}

ZRCellTemplate Bend(int32_t id, const std::string& name, ZRRoadStyle style, int32_t a, int lanes, ZRRoadBend bend) {
    B b(id, name, ZRCellKind::Bend, style);
    b.BendingRoad(a, lanes, BendSpeed(style, bend), bend, Amplitude(style, bend));
    return b.Finish();
}

}  // namespace

ZRCellTemplate ZRGradeTemplates::Grade(int32_t id, const char* name, ZRRoadStyle style, int32_t rising, int lanes,
                                       int32_t rise, ZRRoadBend bend) {
    B b(id, name, ZRCellKind::Ramp, style);
    b.SetRise(rising, static_cast<float>(rise));
    if (bend == ZRRoadBend::None)
        b.StraightRoad(rising, lanes, GetOppositeDirection(rising), lanes, StyleSpeed(style));
    else
        b.BendingRoad(rising, lanes, BendSpeed(style, bend), bend, Amplitude(style, bend));
    return b.Finish();
}

void ZRGradeTemplates::AddBendsAndGrades(std::vector<ZRCellTemplate>& all) {
    // Ids from 300 on, clear of the other templates.
    int32_t id = 300;
    // The country road takes 2 axes x 4 bends, ids 300 to 307, and the highway 2 x 2, ids 308 to
    // 311; the grades start at 312. A combination added or reordered here shifts the ids after it.
    for (auto [style, lanes] : {std::pair{ZRRoadStyle::Country, 1}, std::pair{ZRRoadStyle::Highway, 2}}) {
        const std::string road = style == ZRRoadStyle::Highway ? "Highway" : "Country road";
        for (int32_t a : {ZRNorth, ZRWest}) {
            const std::string axis = a == ZRNorth ? " N-S, " : " W-E, ";
            for (ZRRoadBend bend : {ZRRoadBend::Left, ZRRoadBend::Right, ZRRoadBend::SLeft, ZRRoadBend::SRight}) {
                // Skipping before id++ leaves no gap in the numbering.
                if (style == ZRRoadStyle::Highway && IsS(bend)) continue;  // too tight for highway speeds
                all.push_back(Bend(id++, road + axis + BendName(bend), style, a, lanes, bend));
            }
        }
    }
    // Five grades per rising side: two bends at 6 m, then straight and two bends at 8 m. The first
    // side gets 312 to 316.
    for (int32_t rising : kZRSideOrder)
        for (int32_t rise : {ZRCellTemplates::kRampRise, ZRCellTemplates::kSteepRampRise})
            for (ZRRoadBend bend : {ZRRoadBend::None, ZRRoadBend::Left, ZRRoadBend::Right}) {
                if (rise == ZRCellTemplates::kRampRise && bend == ZRRoadBend::None) continue;  // the plain ramps
                const std::string name = "Country grade rising " + std::string(SideName(rising)) + " " + std::to_string(rise) +
                                         " m, " + BendName(bend);
                all.push_back(Grade(id++, name.c_str(), ZRRoadStyle::Country, rising, 1, rise, bend));
            }
    for (int32_t rising : kZRSideOrder)
        for (ZRRoadBend bend : {ZRRoadBend::Left, ZRRoadBend::Right}) {
            const std::string name = "Highway grade rising " + std::string(SideName(rising)) + ", " + BendName(bend);
            all.push_back(Grade(id++, name.c_str(), ZRRoadStyle::Highway, rising, 2, ZRCellTemplates::kRampRise, bend));
        }
}
