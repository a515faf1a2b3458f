#pragma once
// Small hand-made worlds for the route tests: templates with hand-built lanes and a cell table
// holding them, searched through the game's route search.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRCellTable.h"
#include "ZR/ZRLaneGraph.h"
#include "ZR/ZRRouteSearch.h"
#include "ZR/templates/ZRCellTemplate.h"

namespace route_test {

inline ZRDirection Side(char c) {
    switch (c) {
        case 'N': return ZRNorth;
        case 'S': return ZRSouth;
        case 'W': return ZRWest;
        case 'E': return ZREast;
        default: return static_cast<ZRDirection>(0);
    }
}

inline ZRDirectionSet Sides(const std::string& s) {
    ZRDirectionSet set = 0;
    for (char c : s) set |= Side(c);
    return set;
}

// A template whose lanes are given as "NS" (in from the north, out to the south): one entry
// waypoint per side a lane comes in through, one exit waypoint per side a lane leaves through,
// linked directly. Its exits are every side a lane uses.
inline ZRCellTemplate Lanes(int32_t id, const std::vector<std::string>& lanes,
                            std::vector<ZRDestinationSpec> points = {}) {
    ZRCellTemplate t;
    t.id = id;
    t.name = "hand" + std::to_string(id);
    std::map<char, int> in, out;
    auto waypoint = [&t](std::map<char, int>& m, char side, bool entry) {
        if (auto it = m.find(side); it != m.end()) return it->second;
        const int i = static_cast<int>(t.waypoints.size());
        t.waypoints.emplace_back();
        (entry ? t.entries : t.exitLanes)[ZRSideIndex(Side(side))].push_back(i);
        t.exits |= Side(side);
        return m[side] = i;
    };
    for (const std::string& lane : lanes) {
        const int from = waypoint(in, lane[0], true);
        const int to = waypoint(out, lane[1], false);
        t.waypoints[from].next.push_back(to);
    }
    t.destinations = std::move(points);
    return t;
}

// Every turn and straight move between the sides (no turning back).
inline ZRCellTemplate Junction(int32_t id, const std::string& sides, std::vector<ZRDestinationSpec> points = {}) {
    std::vector<std::string> lanes;
    for (char a : sides)
        for (char b : sides)
            if (a != b) lanes.push_back(std::string{a, b});
    return Lanes(id, lanes, std::move(points));
}

inline ZRDestinationSpec Point(ZRDestinationType type, const std::string& access) {
    return ZRDestinationSpec{type, Sides(access), -1};
}

// A cell table over hand-made templates with a search attached.
struct Grid {
    std::vector<ZRCellTemplate> templates;
    ZRCellTable table;
    ZRRouteSearch search;

    explicit Grid(std::vector<ZRCellTemplate> t) : templates(std::move(t)) {
        search.Attach(table);
        search.SetTemplates([this](int32_t id) -> std::optional<ZRLaneGraph> {
            for (const ZRCellTemplate& tmpl : templates)
                if (tmpl.id == id) return ZRLaneGraph::FromTemplate(tmpl);
            return std::nullopt;
        });
    }
    Grid(const Grid&) = delete;

    ZRCellData& Put(int32_t x, int32_t y, int32_t id, std::vector<int32_t> destassets = {}) {
        ZRCellData& r = table.Add(ZRCellKey(x, y), id);
        if (!destassets.empty()) {
            r.destinations = true;
            r.destassets = std::move(destassets);
        }
        return r;
    }
};

// A path as its steps' texts, "0_0_ ? ->West 1_0_East-> ? ".
inline std::string Text(const std::vector<ZRPathData>& path) {
    std::string s;
    for (const ZRPathData& p : path) s += (s.empty() ? "" : " ") + p.ToString();
    return s;
}

inline std::string Keys(const std::vector<ZRPathData>& path) {
    std::string s;
    for (const ZRPathData& p : path) s += (s.empty() ? "" : " ") + p.key;
    return s;
}

}  // namespace route_test
