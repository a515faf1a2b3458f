#pragma once
#include <map>
#include <set>
#include <utility>

#include "MapGenerator.h"

// Each town's main junction: of the junctions of its own streets (town-style cells), the one
// nearest the middle of the town's rectangle; on a tie the first in grid order. A town without
// such a junction has none.
std::set<std::pair<int32_t, int32_t>> TownCentres(const std::map<std::pair<int32_t, int32_t>, MapGenerator::GridCell>& grid);
