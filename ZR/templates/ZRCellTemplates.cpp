#include "ZR/templates/ZRCellTemplates.h"

#include <algorithm>
#include <string>

#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRGradeTemplates.h"
#include "ZR/templates/ZRNavigationTemplates.h"
#include "ZR/templates/ZRRoadSpeeds.h"
#include "ZR/templates/ZRRouteArrows.h"

using platform::Vec3;
using B = ZRCellTemplateBuilder;

namespace {

using namespace zr_speeds;
constexpr float kBox1 = 11, kBox2 = 16;  // junction box half sizes for one- and two-lane roads

ZRCellTemplate Straight(int32_t id, const char* name, ZRRoadStyle style, int32_t a, int lanes) {
    B b(id, name, ZRCellKind::Straight, style);
    b.StraightRoad(a, lanes, GetOppositeDirection(a), lanes, StyleSpeed(style));
    return b.Finish();
}

ZRCellTemplate Ramp(int32_t id, const char* name, ZRRoadStyle style, int32_t rising, int lanes) {
    return ZRGradeTemplates::Grade(id, name, style, rising, lanes, ZRCellTemplates::kRampRise, ZRRoadBend::None);
}

ZRCellTemplate LaneChange(int32_t id, const char* name, int32_t wide) {
    B b(id, name, ZRCellKind::LaneChange, ZRRoadStyle::Highway);
    b.StraightRoad(wide, 2, GetOppositeDirection(wide), 1, kCountry);
    return b.Finish();
}

ZRCellTemplate CurveT(int32_t id, const char* name, ZRRoadStyle style, int32_t a, int32_t c, int lanes) {
    B b(id, name, ZRCellKind::Curve, style);
    const float speed = style == ZRRoadStyle::Town ? kTownCurve : style == ZRRoadStyle::Highway ? kHighwayCurve : kCountryCurve;
    b.CurveRoad(a, c, lanes, speed);
    return b.Finish();
}

// A turning loop at the end of the road.
ZRCellTemplate DeadEnd(int32_t id, const char* name, int32_t side) {
    B b(id, name, ZRCellKind::DeadEnd, ZRRoadStyle::Country);
    const float o = B::LaneOffset(1, 0);
    const Vec3 in = B::Inward(side), right = B::RightOf(in);
    const Vec3 centre = in * 6.0f;  // the loop's centre, a little past the cell's centre
    const float r = 12;
    std::vector<Vec3> pts = {B::Inbound(side, o, 52), B::Inbound(side, o, 30)};
    // Round the loop anticlockwise seen from above (a left-hand U-turn), from the right side
    // of the road over the far side back to the left.
    for (int k = 0; k <= 8; ++k) {
        float a = (-30.0f + 30.0f * k) * platform::kDegToRad;
        pts.push_back(centre + right * (r * std::cos(a)) + in * (r * std::sin(a)));
    }
    pts.push_back(B::Outbound(side, o, 30));
    pts.push_back(B::Outbound(side, o, 52));
    std::vector<int> ids = b.Chain(pts, kTurnaround);
    b.Template().waypoints[ids[0]].speedLimit = kCountry;
    b.Template().waypoints[ids[1]].speedLimit = kCountry;
    b.SetEntry(side, 0, ids.front());
    b.SetExit(side, 0, ids.back());
    b.PairOpposites({ids[0], ids[1]}, {ids[ids.size() - 2], ids.back()});
    b.RoadSurface({B::Inbound(side, 0, 54), B::Inbound(side, 0, -6)}, 1);
    std::vector<Vec3> loop;
    for (int k = 0; k <= 17; ++k) {  // one segment past the start, so the strip has no seam
        float a = 2 * platform::kPi * k / 16;
        loop.push_back(centre + right * (r * std::cos(a)) + in * (r * std::sin(a)));
    }
    b.AddSurface(ZRSurfaceSpec::Kind::Asphalt, loop, 8);
    b.AddSurface(ZRSurfaceSpec::Kind::Island, {centre}, 2 * (r - 4), 0.3f);
    return b.Finish();
}

// Junctions: every side with lanes gets an arm; moves between all arms.
struct JunctionResult {
    B::Arm arms[4];
    std::vector<B::Movement> moves;
};

JunctionResult Junction(B& b, const int lanes[4], float box) {
    JunctionResult r;
    for (int i = 0; i < 4; ++i)
        if (lanes[i] > 0) r.arms[i] = b.JunctionArm(kZRSideOrder[i], lanes[i], box, StyleSpeed(b.Template().style));
    r.moves = b.JunctionMoves(r.arms, lanes, kJunction);
    // The box itself.
    b.AddSurface(ZRSurfaceSpec::Kind::Asphalt, {Vec3(-box, 0, 0), Vec3(box, 0, 0)}, 2 * box);
    return r;
}

void Append(std::vector<int>& to, const std::vector<int>& from) { to.insert(to.end(), from.begin(), from.end()); }

// A left turn waits for the oncoming traffic going straight on.
void LeftTurnsYield(ZRCellTemplate& t, const JunctionResult& j) {
    for (const B::Movement& m : j.moves) {
        if (B::TurnOf(m.from, m.to) != TurnDirection::Left) continue;
        const int32_t oncoming = GetOppositeDirection(m.from);
        const int oi = ZRSideIndex(oncoming);
        if (j.arms[oi].stop.empty()) continue;
        std::vector<int>& pri = t.waypoints[m.inner.front()].priorities;
        Append(pri, j.arms[oi].stop);
        // Until the oncoming car going straight on is out of the box, not only into it.
        for (const B::Movement& o : j.moves)
            if (o.from == oncoming && o.to == m.from) {
                Append(pri, o.inner);
                Append(pri, t.waypoints[o.inner.back()].next);
            }
    }
}

// The minor road's stop lines at `side` give way to cars approaching on the other arms and to
// cars already in the box from them.
void GiveWay(ZRCellTemplate& t, const JunctionResult& j, const int lanes[4], int32_t minor) {
    for (int stop : j.arms[ZRSideIndex(minor)].stop) {
        std::vector<int>& pri = t.waypoints[stop].priorities;
        for (int i = 0; i < 4; ++i) {
            const int32_t side = kZRSideOrder[i];
            if (side == minor || side == GetOppositeDirection(minor) || lanes[i] == 0) continue;
            Append(pri, j.arms[i].stop);
            // In the box means anywhere on the way across it, not only at its first point.
            for (const B::Movement& m : j.moves)
                if (m.from == side) Append(pri, m.inner);
        }
    }
}

ZRCellTemplate TJunction(int32_t id, const char* name, ZRCellKind kind, ZRRoadStyle style, int32_t missing) {
    B b(id, name, kind, style);
    const int32_t stem = GetOppositeDirection(missing);
    const bool wide = kind != ZRCellKind::TJunction;
    int lanes[4];
    for (int i = 0; i < 4; ++i) {
        const int32_t side = kZRSideOrder[i];
        lanes[i] = side == missing ? 0 : side == stem ? 1 : (wide ? 2 : 1);
    }
    JunctionResult j = Junction(b, lanes, wide ? kBox2 : kBox1);
    ZRCellTemplate& t = b.Template();
    // The stem gives way to the through road: to cars approaching on it and cars in the box.
    GiveWay(t, j, lanes, stem);
    if (kind == ZRCellKind::TJunctionOverpass) {
        // The turn into the stem takes the flyover: it crosses nobody.
        for (const B::Movement& m : j.moves)
            if (m.to == stem && B::TurnOf(m.from, m.to) == TurnDirection::Left) t.waypoints[m.inner.front()].priorities.clear();
        // The flyover's deck across the through road, drawn beside the box.
        const Vec3 across = -B::Inward(stem);
        const Vec3 along = B::RightOf(across);
        b.AddSurface(ZRSurfaceSpec::Kind::Bridge, {along * 30.0f - across * 14.0f, along * 30.0f + across * 30.0f}, 8, 6.5f);
    } else {
        LeftTurnsYield(t, j);
    }
    return b.Finish();
}

// At a signalised cross-roads a car that gets green still waits at its stop line while cars of
// the crossing road are in the box: those that went on the last of their green.
void ClearTheBoxOnGreen(ZRCellTemplate& t, const JunctionResult& j) {
    auto northSouth = [](int32_t side) { return side == ZRNorth || side == ZRSouth; };
    for (int a = 0; a < 4; ++a)
        for (int stop : j.arms[a].stop)
            for (const B::Movement& m : j.moves)
                if (northSouth(m.from) != northSouth(kZRSideOrder[a])) Append(t.waypoints[stop].priorities, m.inner);
}

// A four-way junction. With lights it runs two phases, north-south and then west-east;
// without, the west-east road gives way to the north-south one.
ZRCellTemplate Cross(int32_t id, const char* name, ZRRoadStyle style, int lanesEach, bool lights) {
    B b(id, name, ZRCellKind::Cross, style);
    const int lanes[4] = {lanesEach, lanesEach, lanesEach, lanesEach};
    JunctionResult j = Junction(b, lanes, lanesEach >= 2 ? kBox2 : kBox1);
    ZRCellTemplate& t = b.Template();
    LeftTurnsYield(t, j);
    if (lights) {
        std::vector<int> ns, we;
        Append(ns, j.arms[0].stop);
        Append(ns, j.arms[1].stop);
        Append(we, j.arms[2].stop);
        Append(we, j.arms[3].stop);
        for (int w : ns) t.waypoints[w].stopLine = true;
        for (int w : we) t.waypoints[w].stopLine = true;
        t.signalGroups = {ns, we};
        ClearTheBoxOnGreen(t, j);
    } else {
        GiveWay(t, j, lanes, ZRWest);
        GiveWay(t, j, lanes, ZREast);
    }
    return b.Finish();
}

// Map angle phi (0 east, anticlockwise seen from above) to a point of the cell.
Vec3 RingPoint(float radius, float phiDegrees) {
    float phi = phiDegrees * platform::kDegToRad;
    return Vec3(std::sin(phi), 0, -std::cos(phi)) * radius;
}

float SideAngle(int32_t side) {
    switch (side) {
        case ZREast: return 0;
        case ZRNorth: return 90;
        case ZRWest: return 180;
        default: return 270;
    }
}

ZRCellTemplate Roundabout(int32_t id, const char* name) {
    B b(id, name, ZRCellKind::Roundabout, ZRRoadStyle::Town);
    ZRCellTemplate& t = b.Template();
    constexpr int kNodes = 16;
    constexpr float kRadius = 22;
    const float o = B::LaneOffset(1, 0);
    // The ring runs anticlockwise seen from above, as traffic keeps right.
    std::vector<int> ring;
    for (int k = 0; k < kNodes; ++k) {
        float phi = k * 360.0f / kNodes;
        Vec3 p = RingPoint(kRadius, phi);
        Vec3 dir = RingPoint(1, phi + 90);
        ring.push_back(b.Add(p, dir, kRoundabout));
    }
    for (int k = 0; k < kNodes; ++k) b.Link(ring[k], ring[(k + 1) % kNodes]);
    for (int32_t side : kZRSideOrder) {
        const int at = static_cast<int>(SideAngle(side) / (360.0f / kNodes));
        const int merge = ring[(at + 1) % kNodes];
        const int diverge = ring[(at + kNodes - 1) % kNodes];
        std::vector<int> in = b.Chain({B::Inbound(side, o, 52), B::Inbound(side, o, 40), B::Inbound(side, o, kRadius + 9)}, kTown);
        t.waypoints[in.back()].speedLimit = kRoundabout;
        b.Link(in.back(), merge);
        // The yield line waits for cars about to pass the entry on the ring.
        t.waypoints[in.back()].priorities = {ring[(at + kNodes - 1) % kNodes], ring[at]};
        std::vector<int> out = b.Chain({B::Outbound(side, o, kRadius + 9), B::Outbound(side, o, 40), B::Outbound(side, o, 52)}, kTown);
        t.waypoints[out.front()].speedLimit = kRoundabout;
        t.waypoints[out.front()].turn = TurnDirection::Right;
        b.Link(diverge, out.front());
        b.SetEntry(side, 0, in.front());
        b.SetExit(side, 0, out.back());
        b.PairOpposites(in, out);
        b.RoadSurface({B::Inbound(side, 0, 54), B::Inbound(side, 0, kRadius)}, 1);
    }
    std::vector<Vec3> loop;
    for (int k = 0; k <= 25; ++k) loop.push_back(RingPoint(kRadius, k * 15.0f));
    b.AddSurface(ZRSurfaceSpec::Kind::Asphalt, loop, 9);
    b.AddSurface(ZRSurfaceSpec::Kind::Island, {Vec3(0)}, 2 * (kRadius - 4.5f), 0.3f);
    return b.Finish();
}

// A straight road with a site beside it: a cargo centre's yard or a fuel station's forecourt.
ZRCellTemplate Site(int32_t id, const char* name, ZRCellKind kind, ZRRoadStyle style, int32_t roadFrom, int32_t siteSide,
                    int lanes) {
    B b(id, name, kind, style);
    b.StraightRoad(roadFrom, lanes, GetOppositeDirection(roadFrom), lanes, StyleSpeed(style));
    ZRCellTemplate& t = b.Template();
    const bool cargo = kind == ZRCellKind::CargoCell;
    const Vec3 out = -B::Inward(siteSide);  // from the road toward the site
    const float roadEdge = B::HalfWidth(lanes);
    const float depth = cargo ? 38 : 22, length = cargo ? 60 : 40;
    const float near = roadEdge + 6;
    t.siteCentre = out * (near + depth / 2);
    t.siteYaw = B::YawOf(-out);
    t.siteSize = {length, depth};
    const Vec3 along = B::RightOf(out);
    b.AddSurface(ZRSurfaceSpec::Kind::Yard, {t.siteCentre - along * (length / 2), t.siteCentre + along * (length / 2)}, depth);
    // Driveways in and out.
    for (float s : {-length / 3, length / 3})
        b.AddSurface(ZRSurfaceSpec::Kind::Yard, {along * s + out * (roadEdge - 0.5f), along * s + out * (near + 1)}, 8);
    // The point's own waypoint stands in the site, off the traffic network.
    int wp = b.Add(t.siteCentre, along, kYard);
    t.waypoints[wp].noTraffic = true;
    b.AddDestination(cargo ? ZRDestinationType::ZRDestination3 : ZRDestinationType::ZRDestination4,
                     roadFrom | GetOppositeDirection(roadFrom), wp);
    // Entering through a side, the site is on the right when the travel direction's right
    // points at it; leaving the site toward that same heading is a right turn as well.
    for (int32_t side : {roadFrom, static_cast<int32_t>(GetOppositeDirection(roadFrom))}) {
        if (glm::dot(B::RightOf(B::Inward(side)), out) > 0.5f) t.turnRightEntry = side;
        // Leaving the site, facing the road, a right turn heads out through this side.
        if (glm::dot(-B::Inward(side), B::RightOf(-out)) > 0.5f) t.turnRightExit = side;
    }
    return b.Finish();
}

// The start of every drive: a town street running west to east with a lay-by on its north side.
ZRCellTemplate Spawn(int32_t id, const char* name) {
    B b(id, name, ZRCellKind::SpawnCell, ZRRoadStyle::Town);
    b.StraightRoad(ZRWest, 1, ZREast, 1, kTown);
    b.AddSurface(ZRSurfaceSpec::Kind::Yard, {Vec3(9, 0, 30), Vec3(9, 0, -30)}, 7);
    ZRCellTemplate& t = b.Template();
    t.siteCentre = Vec3(9, 0, 0);
    t.siteYaw = 180;
    t.siteSize = {60, 7};
    return b.Finish();
}

std::vector<ZRCellTemplate> BuildAll() {
    using S = ZRRoadStyle;
    using K = ZRCellKind;
    std::vector<ZRCellTemplate> all;
    all.push_back(Straight(1, "Town street N-S", S::Town, ZRNorth, 1));
    all.push_back(Straight(2, "Town street W-E", S::Town, ZRWest, 1));
    all.push_back(Straight(3, "Country road N-S", S::Country, ZRNorth, 1));
    all.push_back(Straight(4, "Country road W-E", S::Country, ZRWest, 1));
    all.push_back(CurveT(5, "Country bend N-E", S::Country, ZRNorth, ZREast, 1));
    all.push_back(CurveT(6, "Country bend N-W", S::Country, ZRNorth, ZRWest, 1));
    all.push_back(CurveT(7, "Country bend S-E", S::Country, ZRSouth, ZREast, 1));
    all.push_back(CurveT(8, "Country bend S-W", S::Country, ZRSouth, ZRWest, 1));
    all.push_back(DeadEnd(9, "Dead end, open north", ZRNorth));
    all.push_back(DeadEnd(10, "Dead end, open south", ZRSouth));
    all.push_back(DeadEnd(11, "Dead end, open west", ZRWest));
    all.push_back(DeadEnd(12, "Dead end, open east", ZREast));
    all.push_back(TJunction(13, "Town T, no north", K::TJunction, S::Town, ZRNorth));
    all.push_back(TJunction(14, "Town T, no south", K::TJunction, S::Town, ZRSouth));
    all.push_back(TJunction(15, "Town T, no west", K::TJunction, S::Town, ZRWest));
    all.push_back(TJunction(16, "Town T, no east", K::TJunction, S::Town, ZREast));
    all.push_back(Cross(17, "Town cross-roads with lights", S::Town, 1, true));
    all.push_back(Roundabout(18, "Roundabout"));
    all.push_back(Ramp(19, "Country ramp N-S, rising north", S::Country, ZRNorth, 1));
    all.push_back(Ramp(20, "Country ramp N-S, rising south", S::Country, ZRSouth, 1));
    all.push_back(Ramp(21, "Country ramp W-E, rising west", S::Country, ZRWest, 1));
    all.push_back(Ramp(22, "Country ramp W-E, rising east", S::Country, ZREast, 1));
    all.push_back(Site(23, "Cargo centre, road N-S, yard west", K::CargoCell, S::Country, ZRNorth, ZRWest, 1));
    all.push_back(Site(24, "Cargo centre, road N-S, yard east", K::CargoCell, S::Country, ZRNorth, ZREast, 1));
    all.push_back(Site(25, "Cargo centre, road W-E, yard north", K::CargoCell, S::Country, ZRWest, ZRNorth, 1));
    all.push_back(Site(26, "Cargo centre, road W-E, yard south", K::CargoCell, S::Country, ZRWest, ZRSouth, 1));
    all.push_back(Site(27, "Fuel station, road N-S, west side", K::FuelStationCell, S::Country, ZRNorth, ZRWest, 1));
    all.push_back(Site(28, "Fuel station, road N-S, east side", K::FuelStationCell, S::Country, ZRNorth, ZREast, 1));
    all.push_back(Site(29, "Fuel station, road W-E, north side", K::FuelStationCell, S::Country, ZRWest, ZRNorth, 1));
    all.push_back(Site(30, "Fuel station, road W-E, south side", K::FuelStationCell, S::Country, ZRWest, ZRSouth, 1));
    all.push_back(Spawn(31, "Spawn street W-E"));
    all.push_back(TJunction(32, "Country T, no north", K::TJunction, S::Country, ZRNorth));
    all.push_back(TJunction(33, "Country T, no south", K::TJunction, S::Country, ZRSouth));
    all.push_back(TJunction(34, "Country T, no west", K::TJunction, S::Country, ZRWest));
    all.push_back(TJunction(35, "Country T, no east", K::TJunction, S::Country, ZREast));
    all.push_back(CurveT(36, "Town corner N-E", S::Town, ZRNorth, ZREast, 1));
    all.push_back(CurveT(37, "Town corner N-W", S::Town, ZRNorth, ZRWest, 1));
    all.push_back(CurveT(38, "Town corner S-E", S::Town, ZRSouth, ZREast, 1));
    all.push_back(CurveT(39, "Town corner S-W", S::Town, ZRSouth, ZRWest, 1));
    all.push_back(Straight(41, "Highway N-S", S::Highway, ZRNorth, 2));
    all.push_back(Straight(42, "Highway W-E", S::Highway, ZRWest, 2));
    all.push_back(CurveT(43, "Highway bend N-E", S::Highway, ZRNorth, ZREast, 2));
    all.push_back(CurveT(44, "Highway bend N-W", S::Highway, ZRNorth, ZRWest, 2));
    all.push_back(CurveT(45, "Highway bend S-E", S::Highway, ZRSouth, ZREast, 2));
    all.push_back(CurveT(46, "Highway bend S-W", S::Highway, ZRSouth, ZRWest, 2));
    all.push_back(Ramp(47, "Highway ramp N-S, rising north", S::Highway, ZRNorth, 2));
    all.push_back(Ramp(48, "Highway ramp N-S, rising south", S::Highway, ZRSouth, 2));
    all.push_back(Ramp(49, "Highway ramp W-E, rising west", S::Highway, ZRWest, 2));
    all.push_back(Ramp(50, "Highway ramp W-E, rising east", S::Highway, ZREast, 2));
    all.push_back(LaneChange(51, "Highway ends, two lanes north", ZRNorth));
    all.push_back(LaneChange(52, "Highway ends, two lanes south", ZRSouth));
    all.push_back(LaneChange(53, "Highway ends, two lanes west", ZRWest));
    all.push_back(LaneChange(54, "Highway ends, two lanes east", ZREast));
    all.push_back(TJunction(55, "Main road T, no north", K::TJunction4Lane, S::Highway, ZRNorth));
    all.push_back(TJunction(56, "Main road T, no south", K::TJunction4Lane, S::Highway, ZRSouth));
    all.push_back(TJunction(57, "Main road T, no west", K::TJunction4Lane, S::Highway, ZRWest));
    all.push_back(TJunction(58, "Main road T, no east", K::TJunction4Lane, S::Highway, ZREast));
    all.push_back(TJunction(59, "Highway exit with flyover, no north", K::TJunctionOverpass, S::Highway, ZRNorth));
    all.push_back(TJunction(60, "Highway exit with flyover, no south", K::TJunctionOverpass, S::Highway, ZRSouth));
    all.push_back(TJunction(61, "Highway exit with flyover, no west", K::TJunctionOverpass, S::Highway, ZRWest));
    all.push_back(TJunction(62, "Highway exit with flyover, no east", K::TJunctionOverpass, S::Highway, ZREast));
    all.push_back(Cross(63, "Highway cross-roads with lights", S::Highway, 2, true));
    all.push_back(Site(64, "Highway services, N-S, west side", K::FuelStationCell, S::Highway, ZRNorth, ZRWest, 2));
    all.push_back(Site(65, "Highway services, N-S, east side", K::FuelStationCell, S::Highway, ZRNorth, ZREast, 2));
    all.push_back(Site(66, "Highway services, W-E, north side", K::FuelStationCell, S::Highway, ZRWest, ZRNorth, 2));
    all.push_back(Site(67, "Highway services, W-E, south side", K::FuelStationCell, S::Highway, ZRWest, ZRSouth, 2));
    all.push_back(Cross(90, "Country cross-roads, west-east gives way", S::Country, 1, false));
    ZRGradeTemplates::AddBendsAndGrades(all);
    return all;
}

}  // namespace

const std::vector<ZRCellTemplate>& ZRCellTemplates::All() {
    static const std::vector<ZRCellTemplate> all = [] {
        std::vector<ZRCellTemplate> templates = BuildAll();
        ZRNavigationTemplates::AppendTo(templates);
        for (ZRCellTemplate& t : templates) ZRRouteArrows::Place(t);
        return templates;
    }();
    return all;
}

const ZRCellTemplate* ZRCellTemplates::Find(int32_t id) {
    for (const ZRCellTemplate& t : All())
        if (t.id == id) return &t;
    return nullptr;
}
