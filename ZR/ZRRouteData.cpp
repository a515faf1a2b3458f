/*
 * Builds a route entry's cell key and the texts made from it.
 */
#include "ZR/ZRRouteData.h"

#include "ZR/ZRCellKey.h"

ZRRouteData::ZRRouteData(int32_t x_, int32_t y_, ZRDirectionSet entrySides)
    : key(ZRCellKey(x_, y_)), x(x_), y(y_), entry(entrySides) {}

// The entry sides are part of the key, so two entries for one cell with different sides stay
// distinct.
std::string ZRRouteData::RouteKey() const { return key + "_" + ZRDirectionName(entry); }

std::string ZRRouteData::ToString() const {
    std::string s = "Target:";
    for (size_t i = 0; i < path.size(); ++i) {
        if (i) s += ", ";
        s += path[i].ToString();
    }
    return s + " [" + key + " IN (" + ZRDirectionName(entry) + ") -> OUT (" + ZRDirectionName(exit) + ")";
}
