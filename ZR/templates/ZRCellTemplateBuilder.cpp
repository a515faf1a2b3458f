/*
 * Builds a cell template from whole roads and junction arms. Each road method lays waypoints lane
 * by lane in side-relative coordinates, links them, registers their border ends as lane slots,
 * pairs opposing lanes and adds the matching surface strips. Waypoints are appended, so the index
 * Add returns stays good and serves as the reference between the methods. Add and AddSurface lift
 * points onto the slope as they arrive, so SetRise has to come first. Lanes end 52 m out and
 * surfaces at 54, the border; Finish comes last, since it sets headings from the finished links.
 */
#include "ZR/templates/ZRCellTemplateBuilder.h"

#include <algorithm>
#include <cmath>

using platform::Vec3;

ZRCellTemplateBuilder::ZRCellTemplateBuilder(int32_t id, std::string name, ZRCellKind kind, ZRRoadStyle style) {
    _t.id = id;
    _t.name = std::move(name);
    _t.kind = kind;
    _t.style = style;
}

void ZRCellTemplateBuilder::SetRise(int32_t side, float rise) {
    _t.riseSide = side;
    _t.rise = rise;
}

// Lane 0 lies next to the centre line, higher lanes further right. With w for kLaneWidth, two
// lanes sit at 1.5 + 0.5w and 1.5 + 1.5w.
float ZRCellTemplateBuilder::LaneOffset(int laneCount, int lane) {
    // Two-lane roads have a 3 m median.
    return laneCount >= 2 ? 1.5f + kLaneWidth * (lane + 0.5f) : kLaneWidth * (lane + 0.5f);
}

float ZRCellTemplateBuilder::HalfWidth(int laneCount) {
    return laneCount >= 2 ? 1.5f + kLaneWidth * laneCount + 0.5f : kLaneWidth * laneCount + 0.25f;
}

Vec3 ZRCellTemplateBuilder::Inward(int32_t side) {
    switch (side) {
        case ZRNorth: return {-1, 0, 0};
        case ZRSouth: return {1, 0, 0};
        case ZRWest: return {0, 0, -1};
        case ZREast: return {0, 0, 1};
        default: return {0, 0, 0};
    }
}

// For level headings in the X north, Z west frame: driving south (-1, 0, 0) gives (0, 0, 1), west.
Vec3 ZRCellTemplateBuilder::RightOf(const Vec3& d) { return {d.z, 0, -d.x}; }

// Yaw 0 faces +Z and 90 faces +X; atan2 gives -90 for -X, which becomes 270.
float ZRCellTemplateBuilder::YawOf(const Vec3& d) {
    float yaw = std::atan2(d.x, d.z) * platform::kRadToDeg;
    return yaw < 0 ? yaw + 360 : yaw;
}

// A point on the lane driving in from a side, d metres out; a negative d lies past the centre.
// Inbound(ZRNorth, o, 52) is (52, 0, o).
Vec3 ZRCellTemplateBuilder::Inbound(int32_t side, float offset, float d) {
    Vec3 in = Inward(side);
    return -in * d + RightOf(in) * offset;
}

// Outbound(ZRNorth, o, 52) is (52, 0, -o): each direction keeps to its own right, so one offset
// serves both.
Vec3 ZRCellTemplateBuilder::Outbound(int32_t side, float offset, float d) {
    Vec3 out = -Inward(side);
    return out * d + RightOf(out) * offset;
}

// from is the side a car comes in by, not its heading: coming in from the north it drives south,
// with west on its right. Equal sides would come out as Left, and JunctionMoves skips them.
TurnDirection ZRCellTemplateBuilder::TurnOf(int32_t from, int32_t to) {
    if (GetOppositeDirection(from) == to) return TurnDirection::None;
    const bool right = (from == ZRNorth && to == ZRWest) || (from == ZRWest && to == ZRSouth) ||
                       (from == ZRSouth && to == ZREast) || (from == ZREast && to == ZRNorth);
    return right ? TurnDirection::Right : TurnDirection::Left;
}

// Adds to y instead of replacing it, so y means height above the ground on input; applying it
// twice would count the slope twice.
Vec3 ZRCellTemplateBuilder::OnGround(Vec3 p) const {
    p.y += _t.GroundHeight(p.x, p.z);
    return p;
}

int ZRCellTemplateBuilder::Add(Vec3 position, const Vec3& dir, float speed, TurnDirection turn) {
    ZRWaypointSpec w;
    w.position = OnGround(position);
    w.yaw = YawOf(dir);
    w.speedLimit = speed;
    w.turn = turn;
    _t.waypoints.push_back(std::move(w));
    return static_cast<int>(_t.waypoints.size()) - 1;
}

void ZRCellTemplateBuilder::Link(int from, int to) { _t.waypoints[from].next.push_back(to); }

// Links each point to the next and returns the indices in driving order. A lone point has no
// neighbour to face and gets +Z.
std::vector<int> ZRCellTemplateBuilder::Chain(const std::vector<Vec3>& points, float speed, TurnDirection turn) {
    std::vector<int> ids;
    for (size_t i = 0; i < points.size(); ++i) {
        // Headings of linked waypoints are set again when the template is finished.
        Vec3 dir = i + 1 < points.size() ? points[i + 1] - points[i] : i > 0 ? points[i] - points[i - 1] : Vec3(0, 0, 1);
        ids.push_back(Add(points[i], dir, speed, turn));
        if (i > 0) Link(ids[i - 1], ids[i]);
    }
    return ids;
}

std::vector<Vec3> ZRCellTemplateBuilder::Curve(const Vec3& p0, const Vec3& d0, const Vec3& p3, const Vec3& d3,
                                               int count, bool includeEnds) {
    // Handles of a quarter circle when the headings are square to each other, a third of the
    // way otherwise.
    Vec3 delta = p3 - p0;
    float h0, h3;
    // Both headings must be unit vectors in the direction of travel. Anything between 60 and 120
    // degrees apart counts as square; a quarter turn with 10 m along each heading then gets
    // handles of 5.523 m.
    if (std::abs(glm::dot(d0, d3)) < 0.5f) {
        h0 = 0.5523f * std::abs(glm::dot(delta, d0));
        h3 = 0.5523f * std::abs(glm::dot(delta, d3));
    } else {
        h0 = h3 = glm::length(delta) / 3;
    }
    Vec3 p1 = p0 + d0 * h0, p2 = p3 - d3 * h3;
    std::vector<Vec3> out;
    // count is the number of inner points: 3 gives t = 0.25, 0.5 and 0.75, and includeEnds adds 0
    // and 1.
    int first = includeEnds ? 0 : 1, last = includeEnds ? count + 1 : count;
    for (int k = first; k <= last; ++k) {
        float t = static_cast<float>(k) / (count + 1);
        float u = 1 - t;
        out.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
    return out;
}

// Also opens the side in exits. Lanes skipped over hold -1, which FillCell would use as an index,
// so a side's lanes have to be filled from 0 without gaps; side must be a single direction.
void ZRCellTemplateBuilder::SetEntry(int32_t side, int lane, int waypoint) {
    auto& slots = _t.entries[ZRSideIndex(side)];
    if (static_cast<int>(slots.size()) <= lane) slots.resize(lane + 1, -1);
    slots[lane] = waypoint;
    _t.exits |= side;
}

void ZRCellTemplateBuilder::SetExit(int32_t side, int lane, int waypoint) {
    auto& slots = _t.exitLanes[ZRSideIndex(side)];
    if (static_cast<int>(slots.size()) <= lane) slots.resize(lane + 1, -1);
    slots[lane] = waypoint;
    _t.exits |= side;
}

void ZRCellTemplateBuilder::PairOpposites(const std::vector<int>& a, const std::vector<int>& b) {
    // b runs the other way: its last waypoint lies beside a's first.
    size_t n = std::min(a.size(), b.size());
    // With 5 and 3 waypoints, a[0] pairs with b[2] and a[2] with b[0]; the rest of a keeps its
    // opposite as it was.
    for (size_t i = 0; i < n; ++i) {
        int x = a[i], y = b[b.size() - 1 - i];
        _t.waypoints[x].opposite = y;
        _t.waypoints[y].opposite = x;
    }
}

// Drives straight across, shifting evenly from one offset to the other: from 2 to 4, the point at
// d = 26 has t = 0.25 and offset 2.5. StraightRoad relies on the five points, with index 2 at the
// centre and 3 at 26 m past it.
std::vector<int> ZRCellTemplateBuilder::ThroughLane(int32_t from, float offsetIn, float offsetOut, float speed) {
    const float ds[] = {52, 26, 0, -26, -52};
    std::vector<Vec3> pts;
    for (float d : ds) {
        float t = (52 - d) / 104;
        pts.push_back(Inbound(from, offsetIn + (offsetOut - offsetIn) * t, d));
    }
    return Chain(pts, speed);
}

// One helper lays each direction in turn. When the counts differ, both must be at least 1, since
// extra lanes attach to lane common - 1.
void ZRCellTemplateBuilder::StraightRoad(int32_t a, int lanesA, int32_t b, int lanesB, float speed) {
    std::vector<std::vector<int>> fromA(lanesA), fromB(lanesB);
    auto build = [&](int32_t in, int lanesIn, int32_t out, int lanesOut, std::vector<std::vector<int>>& lanes) {
        const int common = std::min(lanesIn, lanesOut);
        lanes.resize(std::max(lanesIn, lanesOut));
        for (int i = 0; i < common; ++i)
            lanes[i] = ThroughLane(in, LaneOffset(lanesIn, i), LaneOffset(lanesOut, i), speed);
        if (lanesIn > lanesOut) {
            // Extra lanes merge into the last common lane halfway.
            for (int i = common; i < lanesIn; ++i) {
                // The extra lane eases 2 m toward the centre line by mid-cell, then joins the
                // common lane's fourth point, 26 m further on.
                std::vector<int> part = Chain({Inbound(in, LaneOffset(lanesIn, i), 52), Inbound(in, LaneOffset(lanesIn, i) - 1, 26),
                                               Inbound(in, LaneOffset(lanesIn, i) - 2, 0)},
                                              speed);
                Link(part.back(), lanes[common - 1][3]);
                lanes[i] = part;
            }
        } else if (lanesOut > lanesIn) {
            // Extra lanes split off the last common lane halfway.
            for (int i = common; i < lanesOut; ++i) {
                float offset = LaneOffset(lanesOut, i);
                std::vector<int> part = Chain({Inbound(in, offset - 1, -26), Inbound(in, offset, -52)}, speed);
                Link(lanes[common - 1][2], part.front());
                lanes[i] = part;
            }
        }
        for (int i = 0; i < lanesIn; ++i) SetEntry(in, i, lanes[i].front());
        const int outLanes = lanesOut;
        for (int i = 0; i < outLanes; ++i) SetExit(out, i, lanes[i].back());
    };
    build(a, lanesA, b, lanesB, fromA);
    build(b, lanesB, a, lanesA, fromB);
    // Extra lanes have fewer points than common ones and are left out, so their opposite stays at
    // -1.
    for (int i = 0; i < std::min(lanesA, lanesB); ++i) PairOpposites(fromA[i], fromB[i]);

    if (lanesA == lanesB) {
        std::vector<Vec3> centre;
        for (float d : {54.0f, 0.0f, -54.0f}) centre.push_back(Inbound(a, 0, d));
        RoadSurface(centre, lanesA);
    } else {
        // The road narrows in the middle of the cell: wide, a tapering stretch, narrow.
        const int32_t wide = lanesA > lanesB ? a : b;
        const int wideLanes = std::max(lanesA, lanesB), narrowLanes = std::min(lanesA, lanesB);
        RoadSurface({Inbound(wide, 0, 54), Inbound(wide, 0, 20)}, wideLanes);
        // One strip of average width stands in for the taper: the sum of two half widths is the
        // mean of the full widths. It overlaps each neighbour by 1 m, so no seam opens.
        AddSurface(ZRSurfaceSpec::Kind::Asphalt, {Inbound(wide, 0, 21), Inbound(wide, 0, -21)},
                   HalfWidth(wideLanes) + HalfWidth(narrowLanes));
        RoadSurface({Inbound(wide, 0, -20), Inbound(wide, 0, -54)}, narrowLanes);
    }
}

float ZRCellTemplateBuilder::BendOffset(ZRRoadBend bend, float amplitude, float d) {
    // The swing ends at the lane ends (52 m out), where the road runs straight again.
    constexpr float kEnd = 52;
    if (bend == ZRRoadBend::None || std::abs(d) >= kEnd) return 0;
    // hump is 1 at the centre, 0 at both ends and flat there, so the road leaves and rejoins the
    // axis without a kink. A single bend with amplitude 10 is shifted by 5 at d = 26, where cos x
    // is 0.
    const float x = platform::kPi * d / kEnd, hump = (1 + std::cos(x)) / 2;
    switch (bend) {
        case ZRRoadBend::Left: return -amplitude * hump;
        case ZRRoadBend::Right: return amplitude * hump;
        // sin x (1 + cos x) / 2 peaks at 0.6495; entering from d = +52, x starts at +pi.
        case ZRRoadBend::SLeft: return amplitude / 0.6495f * std::sin(x) * hump;
        case ZRRoadBend::SRight: return -amplitude / 0.6495f * std::sin(x) * hump;
        case ZRRoadBend::None: break;
    }
    return 0;
}

void ZRCellTemplateBuilder::BendingRoad(int32_t a, int lanes, float speed, ZRRoadBend bend, float amplitude) {
    _t.bend = bend;
    const int32_t b = Opposite(a);
    const Vec3 in = Inward(a), right = RightOf(in);
    auto centre = [&](float d) { return -in * d + right * BendOffset(bend, amplitude, d); };
    // Heading of travel from a at distance d; straight along the axis where the swing has ended.
    auto heading = [&](float d) {
        // The difference over 1 m approximates the tangent; d falls along the travel from a, hence
        // the smaller d comes first.
        return std::abs(d) >= 51.5f ? in : platform::SafeNormalize(centre(d - 0.5f) - centre(d + 0.5f));
    };
    constexpr int kSteps = 12;
    for (int i = 0; i < lanes; ++i) {
        const float o = LaneOffset(lanes, i);
        std::vector<Vec3> ab, ba;
        for (int k = 0; k <= kSteps; ++k) {
            const float d = 52 - 104.0f * k / kSteps;
            // Lanes are offset square to the bent centre line, so they keep their distance to it.
            // ba runs from -52 to 52 on the other side, and its point 12 - k lies beside ab's
            // point k, as PairOpposites expects.
            ab.push_back(centre(d) + RightOf(heading(d)) * o);
            const float e = -d;
            ba.push_back(centre(e) - RightOf(heading(e)) * o);
        }
        std::vector<int> fromA = Chain(ab, speed), fromB = Chain(ba, speed);
        SetEntry(a, i, fromA.front());
        SetExit(b, i, fromA.back());
        SetEntry(b, i, fromB.front());
        SetExit(a, i, fromB.back());
        PairOpposites(fromA, fromB);
    }
    std::vector<Vec3> line;
    for (int k = 0; k <= 26; ++k) line.push_back(centre(54 - 108.0f * k / 26));
    RoadSurface(line, lanes);
}

void ZRCellTemplateBuilder::CurveRoad(int32_t a, int32_t b, int lanes, float speed) {
    auto lane = [&](int32_t in, int32_t out, int i) {
        float o = LaneOffset(lanes, i);
        Vec3 p0 = Inbound(in, o, 52), p3 = Outbound(out, o, 52);
        std::vector<Vec3> pts = Curve(p0, Inward(in), p3, -Inward(out), 5, true);
        std::vector<int> ids = Chain(pts, speed, TurnDirection::None);
        SetEntry(in, i, ids.front());
        SetExit(out, i, ids.back());
        return ids;
    };
    for (int i = 0; i < lanes; ++i) {
        std::vector<int> ab = lane(a, b, i);
        std::vector<int> ba = lane(b, a, i);
        PairOpposites(ab, ba);
    }
    std::vector<Vec3> centre = Curve(Inbound(a, 0, 54), Inward(a), Outbound(b, 0, 54), -Inward(b), 8, true);
    RoadSurface(centre, lanes);
}

ZRCellTemplateBuilder::Arm ZRCellTemplateBuilder::JunctionArm(int32_t side, int lanes, float box, float speed) {
    Arm arm;
    // For a box of 12 the inbound points lie 52, 32 and 12 m out; the last is the stop line and
    // goes to arm.stop, while arm.depart takes the first outbound point. Both are indexed by lane.
    const float mid = (52 + box) / 2;
    for (int i = 0; i < lanes; ++i) {
        float o = LaneOffset(lanes, i);
        std::vector<int> in = Chain({Inbound(side, o, 52), Inbound(side, o, mid), Inbound(side, o, box)}, speed);
        std::vector<int> out = Chain({Outbound(side, o, box), Outbound(side, o, mid), Outbound(side, o, 52)}, speed);
        SetEntry(side, i, in.front());
        SetExit(side, i, out.back());
        PairOpposites(in, out);
        arm.stop.push_back(in.back());
        arm.depart.push_back(out.front());
    }
    std::vector<Vec3> centre = {Inbound(side, 0, 54), Inbound(side, 0, box - 1)};
    RoadSurface(centre, lanes);
    return arm;
}

std::vector<ZRCellTemplateBuilder::Movement> ZRCellTemplateBuilder::JunctionMoves(const Arm* arms, const int* lanes,
                                                                                  float speed) {
    std::vector<Movement> moves;
    for (int a = 0; a < 4; ++a) {
        if (lanes[a] == 0) continue;
        for (int b = 0; b < 4; ++b) {
            if (a == b || lanes[b] == 0) continue;
            const int32_t from = kZRSideOrder[a], to = kZRSideOrder[b];
            const TurnDirection turn = TurnOf(from, to);
            std::vector<std::pair<int, int>> pairs;
            // Lanes ahead keep their number, and those the far side lacks join its outermost: 2
            // lanes into 1 send lane 1 to lane 0. Right turns link the outermost lanes and left
            // turns lane 0, the lanes nearest the turn.
            if (turn == TurnDirection::None)
                for (int i = 0; i < lanes[a]; ++i) pairs.push_back({i, std::min(i, lanes[b] - 1)});
            else if (turn == TurnDirection::Right)
                pairs.push_back({lanes[a] - 1, lanes[b] - 1});
            else
                pairs.push_back({0, 0});
            for (auto [i, j] : pairs) {
                // These refer into the waypoint list, which Chain can reallocate, so they must not
                // be read after the Chain call.
                const ZRWaypointSpec& s = _t.waypoints[arms[a].stop[i]];
                const ZRWaypointSpec& e = _t.waypoints[arms[b].depart[j]];
                const float length = glm::length(e.position - s.position);
                const int count = turn == TurnDirection::None ? std::max(1, static_cast<int>(length / 14)) :
                                  turn == TurnDirection::Right ? 2 : 3;
                std::vector<Vec3> pts = Curve(s.position, Inward(from), e.position, -Inward(to), count);
                for (Vec3& p : pts) p.y -= _t.GroundHeight(p.x, p.z);  // Chain puts them back on the ground
                Movement m{from, to, i, j, Chain(pts, speed, turn)};
                Link(arms[a].stop[i], m.inner.front());
                Link(m.inner.back(), arms[b].depart[j]);
                moves.push_back(std::move(m));
            }
        }
    }
    return moves;
}

void ZRCellTemplateBuilder::AddSurface(ZRSurfaceSpec::Kind kind, std::vector<Vec3> line, float width, float lift) {
    for (Vec3& p : line) p = OnGround(p);
    _t.surfaces.push_back({kind, std::move(line), width, lift});
}

void ZRCellTemplateBuilder::RoadSurface(const std::vector<Vec3>& centre, int lanes) {
    const float half = HalfWidth(lanes);
    AddSurface(ZRSurfaceSpec::Kind::Asphalt, centre, half * 2);
    // Edges: offset lines to either side of the centre line.
    auto offsetLine = [&](float offset) {
        std::vector<Vec3> line;
        for (size_t i = 0; i < centre.size(); ++i) {
            // The last point reuses the direction of the final segment, so centre needs at least
            // two points.
            Vec3 dir = i + 1 < centre.size() ? centre[i + 1] - centre[i] : centre[i] - centre[i - 1];
            line.push_back(centre[i] + RightOf(platform::SafeNormalize(dir)) * offset);
        }
        return line;
    };
    if (_t.style == ZRRoadStyle::Town) {
        AddSurface(ZRSurfaceSpec::Kind::Kerb, offsetLine(half + kPavementWidth / 2), kPavementWidth, kKerbHeight);
        AddSurface(ZRSurfaceSpec::Kind::Kerb, offsetLine(-half - kPavementWidth / 2), kPavementWidth, kKerbHeight);
    } else {
        AddSurface(ZRSurfaceSpec::Kind::Verge, offsetLine(half + 1.5f), 3, 0.02f);
        AddSurface(ZRSurfaceSpec::Kind::Verge, offsetLine(-half - 1.5f), 3, 0.02f);
    }
    if (lanes >= 2) {
        AddSurface(ZRSurfaceSpec::Kind::Verge, centre, 2.4f, 0.03f);  // the median
        // Lane 0 ends at 1.5 + kLaneWidth, so the paint lies between lanes 0 and 1 on either side.
        AddSurface(ZRSurfaceSpec::Kind::Marking, offsetLine(1.5f + kLaneWidth), 0.15f, 0.01f);
        AddSurface(ZRSurfaceSpec::Kind::Marking, offsetLine(-1.5f - kLaneWidth), 0.15f, 0.01f);
    } else {
        AddSurface(ZRSurfaceSpec::Kind::Marking, centre, 0.15f, 0.01f);
    }
}

void ZRCellTemplateBuilder::AddArrow(std::string name, const Vec3& position, float yaw) {
    _t.arrows.push_back({std::move(name), OnGround(position), yaw});
}

void ZRCellTemplateBuilder::AddDestination(ZRDestinationType type, ZRDirectionSet access, int waypoint) {
    _t.destinations.push_back({type, access, waypoint});
}

ZRCellTemplate ZRCellTemplateBuilder::Finish() {
    // A waypoint faces the way its lane goes on: toward the mean of its next waypoints (a
    // junction's stop line faces straight into the box). Lane ends keep the heading they came with.
    for (ZRWaypointSpec& w : _t.waypoints) {
        if (w.next.empty()) continue;
        Vec3 ahead(0);
        // Unit vectors give every next waypoint equal weight however far it is: one ahead and one
        // square to it give a heading 45 degrees between. Directions that cancel out leave the yaw
        // from Add.
        for (int n : w.next) ahead += platform::SafeNormalize(_t.waypoints[n].position - w.position);
        ahead.y = 0;
        if (glm::length(ahead) > 1e-3f) w.yaw = YawOf(ahead);
    }
    return _t;
}
