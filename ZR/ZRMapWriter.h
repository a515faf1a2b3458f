#pragma once
#include <string>

#include "ZR/ZRMap.h"
#include "platform/json/Json.h"

// Writes a map in the layout the reader takes: "Cells" in table order, "version", and
// "SubLevels" when there are any.
class ZRMapWriter {
public:
    static platform::JsonValue ToJson(const ZRMap& map);
    // pretty: one cell per line.
    static std::string ToText(const ZRMap& map, bool pretty = false);
};
