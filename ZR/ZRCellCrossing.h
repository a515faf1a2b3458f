#pragma once
#include <array>
#include <vector>

#include "ZR/ZRDirection.h"
#include "ZR/ZRLaneGraph.h"

// Which sides of a cell template can be left after entering through each side, worked out once
// from the template's lanes. A side counts as reachable when some entry lane of the entry side
// leads to some exit lane of it; turning back through the entry side never counts, and neither
// does a side that is not one of the template's exits.
class ZRCellCrossing {
public:
    explicit ZRCellCrossing(const ZRLaneGraph& lanes);

    ZRDirectionSet Exits() const { return _exits; }
    // The sides reachable from entry side `entry`; 0 for 0 or anything that is not one side.
    ZRDirectionSet CrossFrom(int32_t entry) const {
        const int i = ZRSideIndex(entry);
        return i < 0 ? 0 : _crossFrom[i];
    }
    const std::vector<ZRLaneGraph::Point>& Destinations() const { return _destinations; }

    // The lane test of one side pair: any set entry slot of the one side reaching any set exit
    // slot of the other, with a fresh visited set per pair of waypoints.
    static bool IsExitAvailable(const ZRLaneGraph& lanes, int entrySide, int exitSide);

private:
    ZRDirectionSet _exits = 0;
    std::array<ZRDirectionSet, 4> _crossFrom{};
    std::vector<ZRLaneGraph::Point> _destinations;
};
