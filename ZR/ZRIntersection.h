#pragma once
#include "ZR/ZRCell.h"

// A cross-roads: one arrow object of its own for each of the twelve moves between two different
// sides, named entry letter, 2, exit letter (N2S is North to South).
class ZRIntersection : public ZRCell {
public:
    using Arrow = platform::Ref<platform::SceneObject>;
    Arrow N2S, S2N, E2W, W2E, N2E, N2W, S2W, S2E, E2N, E2S, W2N, W2S;

    // The field of a move, or none for a pair that is not a move between two sides.
    Arrow* ArrowFor(int32_t cellentry, int32_t cellexit);
    void ShowDirectionArrow(int32_t cellentry, int32_t cellexit) override;
};
