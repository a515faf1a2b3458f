#pragma once
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

// One destination offer of a job: where it goes (an index of the destination table), how far
// (route length in map cells), the reward figure and the destination's name.
class JobDestination {
public:
    JobDestination() = default;
    JobDestination(int32_t idx, int32_t distance, int32_t reward, std::string name);
    // The list form [index, distance, reward, name]. Missing or mistyped items read as 0 or no
    // name, so a damaged list never stops the game.
    explicit JobDestination(const platform::JsonValue& list);

    int32_t Idx() const { return _idx; }
    int32_t Simpledistance() const { return _simpledistance; }
    int32_t Reward() const { return _reward; }
    const std::string& Name() const { return _name; }

private:
    int32_t _idx = 0;
    std::string _name;
    int32_t _reward = 0;
    int32_t _simpledistance = 0;
};
