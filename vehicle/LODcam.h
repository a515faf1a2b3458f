#pragma once
#include <array>

#include "platform/core/Component.h"

// Sets the main camera's culling distance per layer every frame (0: the far clip).
class LODcam : public platform::Component {
public:
    std::array<float, 32> lodDistances{};

    void OnFrame() override;
};
