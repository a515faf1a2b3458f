#pragma once
#include <cstdint>

#include "ZR/ZRNPCData.h"
#include "traffic/NPCMovementTarget.h"

namespace platform {
class Transform;
}

// A pedestrian walk target placed in a cell from the map's pedestrian records; pooled by the
// world manager. A world pedestrian that reaches a dead end walks back the way it came.
class ZRNPCTarget : public NPCMovementTarget {
public:
    int32_t Id() const { return _id; }
    void SetId(int32_t id) { _id = id; }
    // A pedestrian slot of the cell starts here.
    bool Used() const { return _used; }
    void SetUsed(bool used) { _used = used; }
    platform::Transform& Transf() { return GetTransform(); }

    NPCMovementTarget* GetNextTarget(NPCMovement& walker) override;
    // This target as a pedestrian record of the map.
    ZRNPCData GetNPCData() const;

private:
    int32_t _id = 0;
    bool _used = false;
};
