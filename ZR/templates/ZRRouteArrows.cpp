/*
 * Fills a template's arrow list according to its kind. Place clears the list and then hands over
 * to AddMove for junctions or to Site for cells with a yard, and both finish in Add, which lifts
 * the arrow by the ground height at its spot. The template's exits, site, entry lanes and ground
 * must therefore be settled before Place runs.
 */
#include "ZR/templates/ZRRouteArrows.h"

#include <cmath>

#include "ZR/ZRCellMove.h"
#include "ZR/ZRTJunctionMove.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"

using platform::Vec3;
using B = ZRCellTemplateBuilder;

namespace {

char SideLetter(int32_t side) {
    switch (side) {
        case ZRNorth: return 'N';
        case ZRSouth: return 'S';
        case ZRWest: return 'W';
        case ZREast: return 'E';
        default: return '?';
    }
}

// Any move other than left or right is shown as straight on.
ZRArrowShape ShapeOf(ZRCellMove move) {
    return move == ZRCellMove::Left ? ZRArrowShape::Left : move == ZRCellMove::Right ? ZRArrowShape::Right : ZRArrowShape::Straight;
}

// The given y counts from the ground below the arrow, so arrows over a raised road rise with it.
void Add(ZRCellTemplate& t, std::string name, Vec3 at, float yaw, ZRArrowShape shape) {
    at.y += t.GroundHeight(at.x, at.z);
    t.arrows.push_back({std::move(name), at, yaw, shape});
}

// Over the junction's centre, facing the way the driver comes in by `entry`.
void AddMove(ZRCellTemplate& t, std::string name, int32_t entry, ZRCellMove move) {
    Add(t, std::move(name), Vec3(0, ZRRouteArrows::kHeight, 0), B::YawOf(B::Inward(entry)), ShapeOf(move));
}

// The names must come in this order: right out of the stem, right into it, left out, left into it,
// then straight on with the stem at the left and at the right. With the stem south, the right turn
// into it comes from the west and the left turn from the east. Without a stem no arrow is added.
void TJunction(ZRCellTemplate& t, const char* const names[6]) {
    const ZRDirection stem = ZRTJunctionStem(t.exits);
    if (!stem) return;
    const int32_t intoStemRight = ZRLeftTurnExit(stem);  // the entry whose right turn leads into the stem
    const int32_t intoStemLeft = ZRRightTurnExit(stem);
    AddMove(t, names[0], stem, ZRCellMove::Right);
    AddMove(t, names[1], intoStemRight, ZRCellMove::Right);
    AddMove(t, names[2], stem, ZRCellMove::Left);
    AddMove(t, names[3], intoStemLeft, ZRCellMove::Left);
    AddMove(t, names[4], intoStemLeft, ZRCellMove::Straight);   // stem on the driver's left
    AddMove(t, names[5], intoStemRight, ZRCellMove::Straight);  // stem on the right
}

// Turns into the site from both ways along the road, and out of it both ways; names in the order
// enter right, enter left, exit right, exit left.
void Site(ZRCellTemplate& t, const char* const names[4]) {
    Vec3 out(t.siteCentre.x, 0, t.siteCentre.z);
    // A site at the cell's centre has no direction, and normalising its zero vector would give
    // invalid numbers, so this test must come before the next step.
    if (glm::length(out) < 1e-3f || !t.turnRightEntry) return;
    out = glm::normalize(out);
    const Vec3 along = B::RightOf(out);
    const int lanes = std::max(1, t.EntryLaneCount(t.turnRightEntry));
    // With a single lane both offsets are the same.
    const float outer = B::LaneOffset(lanes, lanes - 1), inner = B::LaneOffset(lanes, 0);
    const Vec3 up(0, ZRRouteArrows::kHeight, 0);
    // Coming in from turnRightEntry, the site is on the right; the first driveway met takes that
    // traffic in, the second lets it out.
    const Vec3 d = B::Inward(t.turnRightEntry);
    // The sign puts first on the side the driver d comes from. For a site 64 m long north of a W-E
    // street, d heads west, so first lies 21.3 m east of the middle and second as far west.
    const Vec3 first = along * (t.siteSize.x / 3) * (glm::dot(along, d) < 0 ? 1.0f : -1.0f);
    const Vec3 second = -first;
    // Each of the four arrows hangs 3 m short of its turn. Traffic against d meets the second
    // driveway first, so its left turn is marked there, over the lane on the other side of the
    // road.
    Add(t, names[0], first + B::RightOf(d) * outer - d * 3.0f + up, B::YawOf(d), ZRArrowShape::Right);
    Add(t, names[1], second - B::RightOf(d) * inner + d * 3.0f + up, B::YawOf(-d), ZRArrowShape::Left);
    // Leaving drivers face the road, so the 3 m count from the lane they join: the near one at
    // +outer for a right turn, the far one at -inner for a left.
    Add(t, names[2], second + out * (outer + 3) + up, B::YawOf(-out), ZRArrowShape::Right);
    Add(t, names[3], first + out * (3 - inner) + up, B::YawOf(-out), ZRArrowShape::Left);
}

}  // namespace

std::string ZRRouteArrows::CrossArrowName(int32_t entry, int32_t exit) {
    return std::string{SideLetter(entry), '2', SideLetter(exit)};
}

// Clearing first lets Place run again without doubling arrows, and leaves kinds without a case
// with an empty list.
void ZRRouteArrows::Place(ZRCellTemplate& t) {
    t.arrows.clear();
    switch (t.kind) {
        case ZRCellKind::Cross:
            for (int32_t from : kZRSideOrder)
                for (int32_t to : kZRSideOrder)
                    if (from != to) AddMove(t, CrossArrowName(from, to), from, ZRMoveOf(from, to));
            break;
        case ZRCellKind::TJunction: {
            const ZRDirection stem = ZRTJunctionStem(t.exits);
            if (!stem) break;
            AddMove(t, "ArrowOn", stem, ZRCellMove::Right);
            AddMove(t, "ArrowOff", ZRLeftTurnExit(stem), ZRCellMove::Right);
            break;
        }
        case ZRCellKind::TJunction4Lane: {
            static const char* const kNames[6] = {"RightOn", "RightOff", "LeftOn", "LeftOff", "StraightL", "StraightR"};
            TJunction(t, kNames);
            break;
        }
        case ZRCellKind::TJunctionOverpass: {
            static const char* const kNames[6] = {"ArrowRightOn", "ArrowRightOff", "ArrowLeftOn",
                                                  "ArrowLeftOff", "ArrowStraightL", "ArrowStraightR"};
            TJunction(t, kNames);
            break;
        }
        case ZRCellKind::Roundabout: {
            const ZRArrowShape ring[4] = {ZRArrowShape::RingRight, ZRArrowShape::RingStraight, ZRArrowShape::RingLeft,
                                          ZRArrowShape::RingBack};
            // Ring arrows skip Add and sit at the cell's origin with no height or yaw. The number
            // in the name follows the order of ring, so Arrows0 is the right turn and Arrows3 the
            // way back.
            for (int k = 0; k < 4; ++k) t.arrows.push_back({"Arrows" + std::to_string(k), Vec3(0), 0, ring[k]});
            break;
        }
        case ZRCellKind::CargoCell:
        case ZRCellKind::BusTerminal: {
            static const char* const kNames[4] = {"EnterTurnRight", "EnterTurnLeft", "ExitTurnRight", "ExitTurnLeft"};
            Site(t, kNames);
            break;
        }
        case ZRCellKind::FuelStationCell: {
            static const char* const kNames[4] = {"EnterRightArrow", "EnterLeftArrow", "ExitRightArrow", "ExitLeftArrow"};
            Site(t, kNames);
            break;
        }
        default: break;
    }
}
