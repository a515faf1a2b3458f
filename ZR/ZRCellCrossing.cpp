/*
 * Works out which sides of a cell can be left from each entry side by searching the template's
 * lane graph. The two adapters give the lane search integer node indices and a flat array of visit
 * marks, and the constructor folds the results into one direction set per entry side.
 */
#include "ZR/ZRCellCrossing.h"

#include <algorithm>

#include "ZR/ZRLaneReach.h"

namespace {

struct FlatGraph {
    using Node = int32_t;
    const ZRLaneGraph& g;
    // An index outside the node array counts as an empty slot; the accessors below do not check
    // their index, so this test comes first.
    bool IsNone(Node n) const { return n < 0 || n >= static_cast<Node>(g.nodes.size()); }
    bool IsInside(Node n) const { return g.nodes[n].inside; }
    int Count(Node n) const { return static_cast<int>(g.nodes[n].next.size()); }
    Node At(Node n, int i) const { return g.nodes[n].next[i]; }
};

struct FlatVisited {
    std::vector<char> seen;
    bool Insert(int32_t n) {
        if (seen[n]) return false;
        seen[n] = 1;
        return true;
    }
};

}  // namespace

bool ZRCellCrossing::IsExitAvailable(const ZRLaneGraph& lanes, int entrySide, int exitSide) {
    const int in = ZRSideIndex(entrySide), out = ZRSideIndex(exitSide);
    if (in < 0 || out < 0) return false;
    FlatGraph graph{lanes};
    FlatVisited visited{std::vector<char>(lanes.nodes.size(), 0)};
    for (int32_t e : lanes.entries[in]) {
        if (graph.IsNone(e)) continue;
        for (int32_t x : lanes.exitLanes[out]) {
            if (graph.IsNone(x)) continue;
            // Marks left by the previous pair would make Insert refuse nodes that this pair still
            // has to visit.
            std::fill(visited.seen.begin(), visited.seen.end(), 0);
            if (ZRLaneReaches(graph, e, x, visited)) return true;
        }
    }
    return false;
}

ZRCellCrossing::ZRCellCrossing(const ZRLaneGraph& lanes) : _exits(lanes.exits), _destinations(lanes.destinations) {
    for (int i = 0; i < 4; ++i) {
        const ZRDirection entry = kZRSideOrder[i];
        for (ZRDirection exit : kZRSideOrder)
            if (exit != entry && (exit & _exits) && IsExitAvailable(lanes, entry, exit)) _crossFrom[i] |= exit;
    }
}
