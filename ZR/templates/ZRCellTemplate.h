#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ZR/ZRDestinationType.h"
#include "ZR/ZRDirection.h"
#include "ZR/templates/ZRArrowShape.h"
#include "ZR/templates/ZRCellKind.h"
#include "platform/math/Math.h"
#include "traffic/TurnDirection.h"

// One waypoint of a cell template, in the cell's local frame (X north, Z west, Y up).
struct ZRWaypointSpec {
    platform::Vec3 position{0};
    float yaw = 0;  // degrees about Y; the waypoint's forward (+Z turned by yaw) is the direction of travel
    float speedLimit = 50;
    TurnDirection turn = TurnDirection::None;
    std::vector<int> next;        // indices of the next waypoints, in array order
    std::vector<int> priorities;  // indices of waypoints whose approaching cars go first
    int opposite = -1;
    bool noTraffic = false;       // never a spawn point of traffic
    bool stopLine = false;        // held by the junction's light cycle
};

// A destination point: a cargo centre's yard (kind 3) or a fuel station's forecourt (kind 4).
struct ZRDestinationSpec {
    ZRDestinationType type = ZRDestinationType::ZRDestination3;
    ZRDirectionSet accessFrom = 0;
    int waypoint = -1;
};

// A surface of the cell's geometry: a strip along a centre line.
struct ZRSurfaceSpec {
    enum class Kind { Asphalt, Yard, Marking, Kerb, Verge, Island, Bridge };
    Kind kind = Kind::Asphalt;
    std::vector<platform::Vec3> line;
    float width = 7;
    float lift = 0;  // raised above the line (kerbs, islands, bridge decks)
};

// An arrow object that a junction, roundabout, cargo or fuel cell shows for the route.
struct ZRArrowSpec {
    std::string name;
    platform::Vec3 position{0};
    float yaw = 0;
    ZRArrowShape shape = ZRArrowShape::Straight;
};

// The logical content of a cell template: everything streaming, route search and traffic need,
// and what the geometry is made from. Templates are 108 m squares centred on the cell's origin.
struct ZRCellTemplate {
    static constexpr float kCellSize = 108;
    static constexpr float kHalf = 54;
    static constexpr int kLaneSlots = 4;

    int32_t id = 0;
    std::string name;
    ZRCellKind kind = ZRCellKind::Straight;
    ZRRoadStyle style = ZRRoadStyle::Country;
    ZRRoadBend bend = ZRRoadBend::None;
    ZRDirectionSet exits = 0;
    // Lane slots per side (order North, South, West, East): indices into waypoints. Entry slot i
    // is the first waypoint of lane i after the border, exit slot i the last before it.
    std::array<std::vector<int>, 4> entries;
    std::array<std::vector<int>, 4> exitLanes;
    std::vector<ZRWaypointSpec> waypoints;
    std::vector<ZRDestinationSpec> destinations;
    // Phase groups of a signalised junction: stop-line waypoints released together.
    std::vector<std::vector<int>> signalGroups;
    std::vector<ZRSurfaceSpec> surfaces;
    std::vector<ZRArrowSpec> arrows;

    // Ground: 0 at the border opposite riseSide, rising evenly to `rise` at riseSide's border.
    int32_t riseSide = 0;
    float rise = 0;

    // Where the asset serving the destination stands (cargo yard, fuel forecourt): centre,
    // yaw (its +Z faces the road) and size.
    platform::Vec3 siteCentre{0};
    float siteYaw = 0;
    platform::Vec2 siteSize{0};
    // Cargo and fuel cells: the entry side from which the site is a right turn, and the exit
    // side toward which leaving the site is a right turn.
    int32_t turnRightEntry = 0;
    int32_t turnRightExit = 0;
    // A custom-origin cell: the point on its road streaming distances are measured from.
    platform::Vec3 cellOrigin{0};

    int EntryLaneCount(int32_t side) const;
    int ExitLaneCount(int32_t side) const;
    // Height of the ground at a local point.
    float GroundHeight(float x, float z) const;
};
