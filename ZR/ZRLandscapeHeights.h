#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ZRCellTable;

// The lie of the land between the roads, worked out from the map's cells: a lattice of heights
// over the whole map and a margin round it, a few points per cell. Under a road cell the land
// stays just below the cell's ground (which covers it); away from the roads it follows the
// heights of the road cells nearby and rolls in low hills, so the valleys, hills and the pass
// read as land rather than roads in the air.
class ZRLandscapeHeights {
public:
    static constexpr int kPerCell = 3;       // lattice points per cell side
    static constexpr int kMargin = 3;        // cells of land beyond the map's edge
    static constexpr float kBelowRoad = 0.15f;

    explicit ZRLandscapeHeights(const ZRCellTable& cells);

    // The lattice: point (i, j) lies at cell coordinates x = x0 + i / kPerCell - 0.5 (west) and
    // y = y0 + j / kPerCell - 0.5 (north), that is on the south-east corner of cell (x0, y0) for
    // i = j = 0.
    int32_t X0() const { return _x0; }
    int32_t Y0() const { return _y0; }
    int PointsX() const { return _nx; }
    int PointsY() const { return _ny; }
    bool Empty() const { return _heights.empty(); }
    float At(int i, int j) const { return _heights[static_cast<size_t>(j) * _nx + i]; }
    // How far (cells) the point is from the nearest road cell: 0 on one.
    float RoadDistance(int i, int j) const { return _roadDistance[static_cast<size_t>(j) * _nx + i]; }

private:
    int32_t _x0 = 0, _y0 = 0;
    int _nx = 0, _ny = 0;
    std::vector<float> _heights, _roadDistance;
};
