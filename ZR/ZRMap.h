#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ZR/ZRCellTable.h"
#include "ZR/ZRSubLevel.h"

// What a map file gives the world: the cell table, the level version and the grafted sub-levels.
struct ZRMap {
    ZRCellTable cells;
    int32_t version = 0;
    std::vector<std::shared_ptr<ZRSubLevel>> subLevels;
};
