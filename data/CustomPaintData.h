#pragma once
#include <cstdint>
#include <string>

// A paint target besides the body: a material slot of a named renderer object.
struct CustomPaintData {
    int32_t MaterialSlot = 0;
    std::string RendererObject;
};
