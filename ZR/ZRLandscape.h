#pragma once
#include <climits>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class ZRCellTable;

// The land between the roads (see ZRLandscapeHeights), built once the world manager has read its
// map: grassy chunks of a few cells each with their ground colliders, drawn under the streamed
// cells and kept in place as the world origin moves.
class ZRLandscape : public platform::Component {
public:
    static constexpr int kChunkCells = 8;
    // The land's own layer: wheels roll on it, but the probes that look for the road (the
    // spawn's, the tow's) find only the cells' ground.
    static constexpr int kLandLayer = 13;

    // After the frame's updates: the origin a spawn or an origin shift set this frame is followed
    // before the next physics step, so a truck never meets the land where it lay before.
    void OnLateFrame() override;
    bool Built() const { return _built; }

private:
    void Build(const ZRCellTable& cells);
    void AddEdgeWalls(const platform::Vec3& low, const platform::Vec3& high);

    bool _built = false;
    int32_t _ox = INT_MIN, _oy = INT_MIN;
};
