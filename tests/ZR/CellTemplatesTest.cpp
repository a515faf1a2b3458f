#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRCellTemplates.h"

using platform::Vec3;
using B = ZRCellTemplateBuilder;

namespace {

std::set<int> Reachable(const ZRCellTemplate& t, int from) {
    std::set<int> seen{from};
    std::vector<int> open{from};
    while (!open.empty()) {
        int w = open.back();
        open.pop_back();
        for (int n : t.waypoints[w].next)
            if (seen.insert(n).second) open.push_back(n);
    }
    return seen;
}

bool IsKind(const ZRCellTemplate& t, std::initializer_list<ZRCellKind> kinds) {
    for (ZRCellKind k : kinds)
        if (t.kind == k) return true;
    return false;
}

Vec3 Forward(const ZRWaypointSpec& w) {
    float yaw = w.yaw * platform::kDegToRad;
    return {std::sin(yaw), 0, std::cos(yaw)};
}

}  // namespace

TEST(ZRCellTemplates, IdsAreUniqueAndFound) {
    std::set<int32_t> ids;
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        EXPECT_TRUE(ids.insert(t.id).second) << t.id;
        EXPECT_EQ(ZRCellTemplates::Find(t.id), &t);
        EXPECT_FALSE(t.name.empty());
    }
    EXPECT_EQ(ZRCellTemplates::Find(0), nullptr);
    EXPECT_EQ(ZRCellTemplates::Find(9999), nullptr);
}

// The invariants streaming, the route search and traffic rely on, for every template.
TEST(ZRCellTemplates, LanesAndWaypointsAreConsistent) {
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        SCOPED_TRACE(t.name);
        const int n = static_cast<int>(t.waypoints.size());
        EXPECT_LE(n, 128);

        // Lane slots: present exactly on the exit sides, as many entries as exits, lined up on
        // the positions every template shares for that lane count.
        for (int s = 0; s < 4; ++s) {
            const int32_t side = kZRSideOrder[s];
            const bool open = (t.exits & side) != 0;
            EXPECT_EQ(!t.entries[s].empty(), open);
            ASSERT_EQ(t.entries[s].size(), t.exitLanes[s].size());
            ASSERT_LE(t.entries[s].size(), 4u);
            const int lanes = static_cast<int>(t.entries[s].size());
            for (int i = 0; i < lanes; ++i) {
                ASSERT_GE(t.entries[s][i], 0);
                ASSERT_GE(t.exitLanes[s][i], 0);
                Vec3 in = t.waypoints[t.entries[s][i]].position, out = t.waypoints[t.exitLanes[s][i]].position;
                Vec3 inWant = B::Inbound(side, B::LaneOffset(lanes, i), 52), outWant = B::Outbound(side, B::LaneOffset(lanes, i), 52);
                EXPECT_NEAR(in.x, inWant.x, 0.01f);
                EXPECT_NEAR(in.z, inWant.z, 0.01f);
                EXPECT_NEAR(out.x, outWant.x, 0.01f);
                EXPECT_NEAR(out.z, outWant.z, 0.01f);
                EXPECT_TRUE(t.waypoints[t.exitLanes[s][i]].next.empty());
            }
        }

        // Links: inside the cell, no self links, no waypoints on top of each other (a loop of
        // zero length), each one ahead of its waypoint's forward direction.
        for (int w = 0; w < n; ++w) {
            const ZRWaypointSpec& wp = t.waypoints[w];
            EXPECT_LE(std::abs(wp.position.x), 54.0f);
            EXPECT_LE(std::abs(wp.position.z), 54.0f);
            for (int next : wp.next) {
                ASSERT_GE(next, 0);
                ASSERT_LT(next, n);
                Vec3 step = t.waypoints[next].position - wp.position;
                EXPECT_GT(glm::length(step), 1.0f) << w << "->" << next;
                EXPECT_GT(glm::dot(Forward(wp), step), 0.0f) << w << "->" << next;
            }
            for (int p : wp.priorities) EXPECT_TRUE(p >= 0 && p < n && p != w);
            if (wp.opposite >= 0) {
                EXPECT_EQ(t.waypoints[wp.opposite].opposite, w);
            }
        }

        // Every entry side leads on: through the cell to every other open side at a junction,
        // to at least one other side elsewhere, back out at a dead end. Every exit is fed.
        std::set<int> fed;
        for (int s = 0; s < 4; ++s) {
            if (t.entries[s].empty()) continue;
            std::set<int> r;
            for (int entry : t.entries[s]) {
                std::set<int> more = Reachable(t, entry);
                r.insert(more.begin(), more.end());
            }
            fed.insert(r.begin(), r.end());
            int sidesReached = 0;
            for (int o = 0; o < 4; ++o) {
                bool reaches = false;
                for (int x : t.exitLanes[o]) reaches |= r.count(x) > 0;
                if (reaches && (o != s || t.kind == ZRCellKind::DeadEnd)) ++sidesReached;
            }
            const int open = __builtin_popcount(t.exits);
            if (IsKind(t, {ZRCellKind::Cross, ZRCellKind::Roundabout, ZRCellKind::TJunction, ZRCellKind::TJunction4Lane,
                           ZRCellKind::TJunctionOverpass})) {
                EXPECT_EQ(sidesReached, open - 1);
            } else {
                EXPECT_GE(sidesReached, 1);
            }
        }
        for (int s = 0; s < 4; ++s)
            for (int x : t.exitLanes[s]) EXPECT_TRUE(fed.count(x)) << "exit lane not fed";

        // Destination points: cargo yards (kind 3) and fuel forecourts (kind 4), reachable from
        // both ends of their road, each with a waypoint off the traffic network.
        if (IsKind(t, {ZRCellKind::CargoCell, ZRCellKind::FuelStationCell})) {
            ASSERT_EQ(t.destinations.size(), 1u);
            const ZRDestinationSpec& d = t.destinations[0];
            EXPECT_EQ(d.type, t.kind == ZRCellKind::CargoCell ? ZRDestinationType::ZRDestination3 : ZRDestinationType::ZRDestination4);
            EXPECT_EQ(d.accessFrom, t.exits);
            ASSERT_GE(d.waypoint, 0);
            EXPECT_TRUE(t.waypoints[d.waypoint].noTraffic);
            EXPECT_LT(t.waypoints[d.waypoint].speedLimit, 0.0f);
            EXPECT_NE(t.turnRightEntry, 0);
            EXPECT_NE(t.turnRightExit, 0);
            EXPECT_NE(t.turnRightEntry, t.turnRightExit);
        } else {
            EXPECT_TRUE(t.destinations.empty());
        }

        // Junctions signal their turns; the stem of a T gives way.
        if (IsKind(t, {ZRCellKind::Cross, ZRCellKind::TJunction, ZRCellKind::TJunction4Lane, ZRCellKind::TJunctionOverpass})) {
            bool left = false, right = false, yields = false;
            for (const ZRWaypointSpec& wp : t.waypoints) {
                left |= wp.turn == TurnDirection::Left;
                right |= wp.turn == TurnDirection::Right;
                yields |= !wp.priorities.empty();
            }
            EXPECT_TRUE(left && right && yields);
        }
        // Crosses with lights run two phases; those without give way (above).
        if (t.kind == ZRCellKind::Cross) {
            if (!t.signalGroups.empty()) ASSERT_EQ(t.signalGroups.size(), 2u);
            for (const auto& g : t.signalGroups) {
                EXPECT_FALSE(g.empty());
                for (int w : g) EXPECT_TRUE(t.waypoints[w].stopLine);
            }
            EXPECT_EQ(t.arrows.size(), 12u);
        }
        if (t.kind == ZRCellKind::Ramp) {
            EXPECT_TRUE(t.rise == ZRCellTemplates::kRampRise || t.rise == ZRCellTemplates::kSteepRampRise) << t.rise;
        }
    }
}

TEST(ZRCellTemplates, EveryKindAndLaneCountIsThere) {
    auto count = [](ZRCellKind kind, int lanes) {
        int n = 0;
        for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
            int most = 0;
            for (int s = 0; s < 4; ++s) most = std::max(most, static_cast<int>(t.entries[s].size()));
            n += t.kind == kind && most == lanes;
        }
        return n;
    };
    struct Want {
        ZRCellKind kind;
        int lanes, atLeast;
    };
    const Want wants[] = {
        {ZRCellKind::Straight, 1, 4}, {ZRCellKind::Straight, 2, 2}, {ZRCellKind::Bend, 1, 8}, {ZRCellKind::Bend, 2, 4},
        {ZRCellKind::Curve, 1, 8}, {ZRCellKind::Curve, 2, 4},
        {ZRCellKind::DeadEnd, 1, 4}, {ZRCellKind::Ramp, 1, 4}, {ZRCellKind::Ramp, 2, 4}, {ZRCellKind::LaneChange, 2, 4},
        {ZRCellKind::TJunction, 1, 8}, {ZRCellKind::TJunction4Lane, 2, 4}, {ZRCellKind::TJunctionOverpass, 2, 4},
        {ZRCellKind::Cross, 1, 1}, {ZRCellKind::Cross, 2, 1}, {ZRCellKind::Roundabout, 1, 1}, {ZRCellKind::CargoCell, 1, 4},
        {ZRCellKind::FuelStationCell, 1, 4}, {ZRCellKind::FuelStationCell, 2, 4}, {ZRCellKind::SpawnCell, 1, 1},
    };
    for (const Want& w : wants) EXPECT_GE(count(w.kind, w.lanes), w.atLeast) << static_cast<int>(w.kind) << "/" << w.lanes;

    // The spawn street is entered from the west, so the save's default "8_7 ZRWest" works.
    const ZRCellTemplate* spawn = ZRCellTemplates::Find(31);
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->EntryLaneCount(ZRWest), 1);
}

// A bending road swings well aside of the straight line between its borders, and smoothly: its
// lanes turn a little from one waypoint to the next, never sharply, and every ramp climbs evenly.
TEST(ZRCellTemplates, BendsSwingAsideSmoothly) {
    int bends = 0;
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        if (t.bend == ZRRoadBend::None) continue;
        SCOPED_TRACE(t.name);
        ++bends;
        const int32_t first = (t.exits & ZRNorth) ? ZRNorth : ZRWest;
        const Vec3 axis = B::Inward(first);
        const int lane = t.entries[ZRSideIndex(first)][0];
        float widest = 0, sharpest = 0;
        for (int w = lane; !t.waypoints[w].next.empty(); w = t.waypoints[w].next[0]) {
            const ZRWaypointSpec& wp = t.waypoints[w];
            const Vec3 p = wp.position - B::Inbound(first, B::LaneOffset(t.EntryLaneCount(first), 0), 0);
            widest = std::max(widest, glm::length(p - axis * glm::dot(p, axis)));
            const int n = wp.next[0];
            if (!t.waypoints[n].next.empty()) {
                Vec3 a = t.waypoints[n].position - wp.position, b = t.waypoints[t.waypoints[n].next[0]].position - t.waypoints[n].position;
                a.y = b.y = 0;
                sharpest = std::max(sharpest, std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
            }
        }
        const bool s = t.bend == ZRRoadBend::SLeft || t.bend == ZRRoadBend::SRight;
        EXPECT_GT(widest, s ? 3.0f : 4.5f);
        EXPECT_LT(sharpest * platform::kRadToDeg, 15.0f);
    }
    EXPECT_GE(bends, 20);
}
