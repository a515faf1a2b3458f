/*
 * Builds a destination from ready values; the list form passes its leniently read items on to that
 * same constructor.
 */
#include "data/JobDestination.h"

#include "data/JobListForm.h"

JobDestination::JobDestination(int32_t idx, int32_t distance, int32_t reward, std::string name)
    : _idx(idx), _name(std::move(name)), _reward(reward), _simpledistance(distance) {}

// The casts keep the low 32 bits: 4294967301 becomes 5.
JobDestination::JobDestination(const platform::JsonValue& list)
    : JobDestination(static_cast<int32_t>(joblist::Whole(list, 0)), static_cast<int32_t>(joblist::Whole(list, 1)),
                     static_cast<int32_t>(joblist::Whole(list, 2)), joblist::Text(list, 3)) {}
