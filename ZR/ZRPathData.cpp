/*
 * Builds path steps and their log text; one constructor makes the cell key from the coordinates,
 * the other takes it ready made.
 */
#include "ZR/ZRPathData.h"

#include "ZR/ZRCellKey.h"

ZRPathData::ZRPathData(int32_t x, int32_t y, int32_t entrySide, ZRCellData* record)
    : X(x), Y(y), key(ZRCellKey(x, y)), cd(record), entry(static_cast<ZRDirection>(entrySide)) {}

ZRPathData::ZRPathData(int32_t x, int32_t y, std::string cellKey, int32_t entrySide, ZRCellData* record)
    : X(x), Y(y), key(std::move(cellKey)), cd(record), entry(static_cast<ZRDirection>(entrySide)) {}

std::string ZRSideShortName(int32_t side) {
    std::string name = ZRDirectionName(side);
    // Cuts the two-character prefix, so "ZRNorth" gives "North"; the length test also keeps substr
    // within the string.
    return name.size() < 3 ? " ? " : name.substr(2);
}

std::string ZRPathData::ToString() const { return key + "_" + ZRSideShortName(entry) + "->" + ZRSideShortName(exit); }
