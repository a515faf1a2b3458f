#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A pedestrian walk target placed in a cell from the map's pedestrian records; pooled by the
// world manager. The walker side (choosing the next target, walking back at a dead end) builds
// on this.
class ZRNPCTarget : public platform::Component {
public:
    int32_t Id() const { return _id; }
    void SetId(int32_t id) { _id = id; }
    // A pedestrian slot of the cell starts here.
    bool Used() const { return _used; }
    void SetUsed(bool used) { _used = used; }
    // The targets of the same cell a pedestrian may walk to next.
    std::vector<platform::Ref<ZRNPCTarget>>& NextTargets() { return _nextTargets; }
    platform::Transform& Transf() { return GetTransform(); }

private:
    int32_t _id = 0;
    bool _used = false;
    std::vector<platform::Ref<ZRNPCTarget>> _nextTargets;
};
