#pragma once
#include <array>
#include <cstdint>

#include "ZR/ZRDirection.h"

// How a move crosses a T-junction (exactly three exits; the stem is the exit whose opposite side
// is not one): a turn out of the stem, a turn from the through road into it, or straight along
// the through road with the stem on the driver's left or right.
enum class ZRTJunctionMove { None, RightOut, RightInto, LeftOut, LeftInto, StraightStemLeft, StraightStemRight };

// None when the cell is not a T or the pair is no move across it.
ZRTJunctionMove ZRTJunctionMoveOf(ZRDirectionSet exits, int32_t entry, int32_t exit);
// The stem of a T, or 0.
ZRDirection ZRTJunctionStem(ZRDirectionSet exits);

namespace platform {
class SceneObject;
}
// The arrow of a move among six given in the order right out, right into, left out, left into,
// straight with the stem on the left, straight with the stem on the right; none for no move.
platform::SceneObject* ZRTJunctionArrow(ZRDirectionSet exits, int32_t entry, int32_t exit,
                                        const std::array<platform::SceneObject*, 6>& arrows);
