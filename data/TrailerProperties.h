#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/TrailerType.h"
#include "platform/core/Component.h"

// A trailer of the catalogue: its variants' object templates, by name (templates are code,
// built by the vehicle subsystem). The kind is authored beside the templates because a
// template is only a builder until it is instantiated.
class TrailerProperties : public platform::Component {
public:
    int32_t ID = 0;
    TrailerType Type = TrailerType::Freezer;
    std::vector<std::string> Prefab;

    int32_t DataIdx() const { return _dataIdx; }
    void SetDataIdx(int32_t idx) { _dataIdx = idx; }

private:
    int32_t _dataIdx = 0;
};
