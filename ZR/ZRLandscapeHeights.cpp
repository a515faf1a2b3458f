/*
 * Turns the map's road cells into a lattice of land heights. One pass over the cell table finds
 * the map's bounds and a second files the cells in a grid; then each lattice point is either set
 * just under the road cells it touches, or blended from the roads within reach with noise hills on
 * top. All of this happens in the constructor, and the accessors only read the result.
 */
#include "ZR/ZRLandscapeHeights.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ZR/ZRCellKey.h"
#include "ZR/ZRCellTable.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "ZR/templates/ZRTileNoise.h"

namespace {

// Road cells lift the land around them up to this far (cells); hills rise beyond.
constexpr int kReach = 3;
// Metres: the highest of the low hills between the roads, and more by the high roads, so the
// pass and the mountain town sit among heights.
constexpr float kHill = 14, kHillPerMetreUp = 1.2f;

struct RoadCell {
    int32_t altitude = 0;
    const ZRCellTemplate* tmpl = nullptr;
};

float Smoothstep(float a, float b, float v) {
    const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

ZRLandscapeHeights::ZRLandscapeHeights(const ZRCellTable& cells) {
    int32_t xmin = INT_MAX, ymin = INT_MAX, xmax = INT_MIN, ymax = INT_MIN;
    for (const ZRCellTable::Entry& e : cells.Entries()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(e.key, x, y) || !ZRCellTemplates::Find(e.data->prefabid)) continue;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // No entry had both a readable key and a known template, so the bounds never moved; the
    // lattice stays empty and Empty() tells callers so.
    if (xmin > xmax) return;
    _x0 = xmin - kMargin;
    _y0 = ymin - kMargin;
    const int w = xmax - xmin + 1 + 2 * kMargin, h = ymax - ymin + 1 + 2 * kMargin;
    std::vector<RoadCell> grid(static_cast<size_t>(w) * h);
    auto road = [&](int32_t x, int32_t y) -> const RoadCell* {
        const int gx = x - _x0, gy = y - _y0;
        if (gx < 0 || gy < 0 || gx >= w || gy >= h) return nullptr;
        const RoadCell& c = grid[static_cast<size_t>(gy) * w + gx];
        return c.tmpl ? &c : nullptr;
    };
    for (const ZRCellTable::Entry& e : cells.Entries()) {
        int32_t x = 0, y = 0;
        const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
        // The same two tests as in the first pass, so the index below always falls inside the
        // grid.
        if (!t || !ZRParseCellKey(e.key, x, y)) continue;
        grid[static_cast<size_t>(y - _y0) * w + (x - _x0)] = {e.data->altitude, t};
    }

    const ZRTileNoise noise(0x1A2D5CA9u);
    // One point more than there are steps, so both edges get points: a map 10 cells wide gives w =
    // 16 and 49 points across.
    _nx = w * kPerCell + 1;
    _ny = h * kPerCell + 1;
    _heights.resize(static_cast<size_t>(_nx) * _ny);
    _roadDistance.resize(_heights.size());
    for (int j = 0; j < _ny; ++j)
        for (int i = 0; i < _nx; ++i) {
            const float cx = _x0 + static_cast<float>(i) / kPerCell - 0.5f, cy = _y0 + static_cast<float>(j) / kPerCell - 0.5f;
            // The road cells this point lies in (up to four on their corners): keep below them all.
            float under = 1e9f;
            for (float ex : {-1e-3f, 1e-3f})
                for (float ey : {-1e-3f, 1e-3f}) {
                    // A point on a border belongs to the cells on both sides: at cx = 2.5 the
                    // nudges give floor(2.999) = 2 and floor(3.001) = 3. Without them only one
                    // cell would count, and the land could poke through the other.
                    const int32_t x = static_cast<int32_t>(std::floor(cx + 0.5f + ex)), y = static_cast<int32_t>(std::floor(cy + 0.5f + ey));
                    if (const RoadCell* c = road(x, y))
                        under = std::min(under, c->altitude + c->tmpl->GroundHeight((cy - y) * ZRCellTemplate::kCellSize,
                                                                                    (cx - x) * ZRCellTemplate::kCellSize));
                }
            const size_t at = static_cast<size_t>(j) * _nx + i;
            if (under < 1e8f) {
                _heights[at] = under - kBelowRoad;
                _roadDistance[at] = 0;
                continue;
            }
            // Off the roads: the nearby roads' heights, nearer ones counting more, and hills
            // rising where the roads are farther off.
            float sum = 0, weights = 0, nearest = kReach + 1.0f;
            const int32_t px = static_cast<int32_t>(std::lround(cx)), py = static_cast<int32_t>(std::lround(cy));
            for (int32_t y = py - kReach; y <= py + kReach; ++y)
                for (int32_t x = px - kReach; x <= px + kReach; ++x) {
                    const RoadCell* c = road(x, y);
                    if (!c) continue;
                    // Measured to the cell's edge, not its centre: cx = 2.5 is 2 cells away from
                    // cell 0, whose side lies at 0.5.
                    const float dx = std::max(0.0f, std::abs(cx - x) - 0.5f), dy = std::max(0.0f, std::abs(cy - y) - 0.5f);
                    const float d = std::sqrt(dx * dx + dy * dy);
                    if (d > kReach) continue;
                    nearest = std::min(nearest, d);
                    // Falls with the cube of the distance, about 0.98 at one cell and 0.125 at
                    // two; the small term bounds the weight close to a road.
                    const float weight = 1 / (d * d * d + 0.02f);
                    sum += weight * c->altitude;
                    weights += weight;
                }
            const float base = weights > 0 ? sum / weights : 0;
            // Hills grow with the land: the noise is scaled by 14 at base 0 and by 134 at base
            // 100. They fade to nothing within 0.3 cells of a road, so no step forms at the
            // roadside.
            const float hills = (kHill + kHillPerMetreUp * base) * noise.Fbm(cx / 64 + 0.5f, cy / 64 + 0.5f, 12, 3) *
                                Smoothstep(0.3f, 2.5f, nearest);
            _heights[at] = base + hills;
            _roadDistance[at] = nearest;
        }
}
