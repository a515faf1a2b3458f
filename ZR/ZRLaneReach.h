#pragma once

// Whether a lane leads from waypoint wp to waypoint exit without leaving the cell: the walk
// follows each waypoint's destinations in order, and gives up on the waypoint as soon as one
// destination is empty or lies outside the cell (later destinations are not tried). Each
// waypoint is walked at most once per visited set.
//
// Graph: Node type, IsNone(n), IsInside(n), Count(n), At(n, i). Visited: Insert(n) -> bool
// (false when n was in already).
template <class Graph, class Visited>
bool ZRLaneReaches(const Graph& g, typename Graph::Node wp, typename Graph::Node exit, Visited& visited) {
    if (wp == exit) return true;
    if (!visited.Insert(wp)) return false;
    const int n = g.Count(wp);
    for (int i = 0; i < n; ++i) {
        const typename Graph::Node d = g.At(wp, i);
        if (d == exit) return true;
        if (g.IsNone(d) || !g.IsInside(d)) return false;
        if (ZRLaneReaches(g, d, exit, visited)) return true;
    }
    return false;
}
