#pragma once
#include <string>
#include <vector>

#include "ZR/templates/ZRCellTemplate.h"

// Authoring helpers for cell templates: lane points on a 108 m cell, lanes made of waypoints,
// curves, junction movements with their right of way, and the surfaces drawn for them.
//
// Lanes keep to the right. A lane's lateral offset is measured to the right of its direction of
// travel, from the road's centre line, and depends only on the road's lane count, so lane i
// leaving a side lines up with lane i entering the neighbour's facing side.
class ZRCellTemplateBuilder {
public:
    static constexpr float kLaneWidth = 3.5f;
    static constexpr float kBorderInset = 2;  // entry and exit waypoints lie this far inside the border
    // Town pavements: this wide beside the road, their top this high.
    static constexpr float kPavementWidth = 2.5f;
    static constexpr float kKerbHeight = 0.15f;

    struct Movement {
        int32_t from = 0, to = 0;  // entry side, exit side
        int fromLane = 0, toLane = 0;
        std::vector<int> inner;    // the waypoints inside the junction box
    };

    ZRCellTemplateBuilder(int32_t id, std::string name, ZRCellKind kind, ZRRoadStyle style);

    // Ground slope; set before adding waypoints and surfaces so they follow it.
    void SetRise(int32_t side, float rise);

    static float LaneOffset(int laneCount, int lane);
    static float HalfWidth(int laneCount);
    static platform::Vec3 Inward(int32_t side);
    static platform::Vec3 RightOf(const platform::Vec3& dir);
    static float YawOf(const platform::Vec3& dir);
    // A point at distance d from the centre toward `side`, offset to the right of travel for
    // traffic coming in from `side` (inbound) or leaving through it (outbound).
    static platform::Vec3 Inbound(int32_t side, float offset, float d);
    static platform::Vec3 Outbound(int32_t side, float offset, float d);
    static int32_t Opposite(int32_t side) { return GetOppositeDirection(side); }
    // Right, left or straight for a move from entry side to exit side.
    static TurnDirection TurnOf(int32_t from, int32_t to);

    int Add(platform::Vec3 position, const platform::Vec3& dir, float speed, TurnDirection turn = TurnDirection::None);
    void Link(int from, int to);
    // Waypoints through the points, each linked to the next; returns their indices.
    std::vector<int> Chain(const std::vector<platform::Vec3>& points, float speed,
                           TurnDirection turn = TurnDirection::None);
    // Interior points of a cubic curve from p0 (heading d0) to p3 (heading d3), `count` of them.
    static std::vector<platform::Vec3> Curve(const platform::Vec3& p0, const platform::Vec3& d0,
                                             const platform::Vec3& p3, const platform::Vec3& d3, int count,
                                             bool includeEnds = false);

    void SetEntry(int32_t side, int lane, int waypoint);
    void SetExit(int32_t side, int lane, int waypoint);
    void PairOpposites(const std::vector<int>& a, const std::vector<int>& b);

    // A lane from one side to the facing one, offsets moving from offsetIn to offsetOut.
    std::vector<int> ThroughLane(int32_t from, float offsetIn, float offsetOut, float speed);
    // Both directions of a straight road between two facing sides, with entries, exits and
    // opposites; lane counts may differ (a lane change: lanes merge or split halfway).
    void StraightRoad(int32_t a, int lanesA, int32_t b, int lanesB, float speed);
    // Both directions of a road between side a and the facing side that swings aside by up to
    // `amplitude` metres (to the right of travel from a when positive) and back; lanes meet the
    // borders where a straight road's do.
    void BendingRoad(int32_t a, int lanes, float speed, ZRRoadBend bend, float amplitude);
    // The centre line's offset to the right of travel from a, at distance d from the centre
    // toward a; zero and level at the entry and exit waypoints.
    static float BendOffset(ZRRoadBend bend, float amplitude, float d);
    // Both directions of a quarter turn between two neighbouring sides.
    void CurveRoad(int32_t a, int32_t b, int lanes, float speed);

    // Junction arms: approach lanes from the border to the stop line at `box` from the centre,
    // departure lanes from there back to the border. Returns the stop-line and departure-start
    // waypoints per side and lane.
    struct Arm {
        std::vector<int> stop;    // per lane
        std::vector<int> depart;  // per lane
    };
    Arm JunctionArm(int32_t side, int lanes, float box, float speed);
    // The standard moves of a junction between arms; turns show their signal.
    std::vector<Movement> JunctionMoves(const Arm* arms, const int* lanes, float speed);

    void AddSurface(ZRSurfaceSpec::Kind kind, std::vector<platform::Vec3> line, float width, float lift = 0);
    // Road surface, kerbs or verges and markings along a centre line.
    void RoadSurface(const std::vector<platform::Vec3>& centre, int lanes);
    void AddArrow(std::string name, const platform::Vec3& position, float yaw);
    void AddDestination(ZRDestinationType type, ZRDirectionSet access, int waypoint);

    ZRCellTemplate& Template() { return _t; }
    ZRCellTemplate Finish();

private:
    platform::Vec3 OnGround(platform::Vec3 p) const;
    ZRCellTemplate _t;
};
