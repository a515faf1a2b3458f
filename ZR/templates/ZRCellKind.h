#pragma once

// What a cell template is; junction, roundabout, cargo and fuel kinds get their own cell
// behaviour (route arrows, turn arrows) on top of the plain cell.
enum class ZRCellKind {
    Straight,
    Bend,               // a road through two facing sides that swings aside within the cell
    Curve,
    DeadEnd,
    Ramp,
    LaneChange,
    TJunction,          // all sides one lane each way
    TJunction4Lane,     // a two-lane through road with a one-lane stem
    TJunctionOverpass,  // the same, the turn into the stem taken over a flyover
    Cross,
    Roundabout,
    CargoCell,
    FuelStationCell,
    SpawnCell,
    BusTerminal,
    CustomOrigin,  // the road runs far from the centre: streaming measures from a point on it
};

// The look and the speed limits of a road.
enum class ZRRoadStyle {
    Town,
    Country,
    Highway,
};

// How a road through two facing sides swings aside within its cell, seen travelling in from the
// template's first side (north or west): one bend to the left or right and back, or an S.
enum class ZRRoadBend {
    None,
    Left,
    Right,
    SLeft,   // left first, then right
    SRight,
};
