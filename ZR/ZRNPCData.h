#pragma once
#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

// One pedestrian target of a map cell, in the cell's local frame. The file carries no height,
// so posy is 0 for every record read from a map.
class ZRNPCData {
public:
    int32_t id = 0;
    int32_t posx = 0;
    int32_t posz = 0;
    int32_t posy = 0;
    std::vector<int32_t> targets;  // ids of the targets of the same cell a pedestrian may walk to next

    ZRNPCData() = default;
    explicit ZRNPCData(int32_t targetId) : id(targetId) {}

    // [id, posx, posz, target, target, ...]
    platform::JsonValue Data() const;
    // False and unchanged unless the array has at least 3 elements and every element is a number.
    bool SetData(const platform::JsonValue& array);
};
