#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ZR/ZRAsset.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

// A seasonal tree whose lights step through their materials, one every CycleTime seconds of
// game time, starting one cycle after it first runs.
class ZRXmasTree : public ZRAsset {
public:
    platform::Ref<platform::MeshRenderer> LightsRenderer;
    std::vector<std::shared_ptr<platform::Material>> Mats;
    int32_t MaterialSlot = 0;
    float CycleTime = 1;

    int32_t Current() const { return _midx; }

    void OnStarted() override;
    void OnFrame() override;

private:
    int32_t _midx = 0;
    double _changeTime = 0;
};
