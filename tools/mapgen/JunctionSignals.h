#pragma once
#include <map>
#include <utility>

#include "MapGenerator.h"

// Which four-way junctions get traffic lights: every one in a town, and every one where a
// two-lane road meets; the rest (country cross-roads) give way without lights. Swaps each
// four-way junction's template for the twin with or without lights, keeping its sides and lanes.
// False with a message when no twin fits.
bool ChooseJunctionSignals(std::map<std::pair<int32_t, int32_t>, MapGenerator::GridCell>& grid, std::string& error);
