/*
 * Checks the waypoint graph that traffic drives on: route search, the choice of a next waypoint,
 * links and registries whose targets are destroyed, and the guard that ends endless walks. Most
 * tests write their graph as short strings, which the fixture turns into waypoints named by one
 * letter, so that a route can be compared as a word such as ABD. New waypoints are not given a
 * position, which the walk test relies on. Tests that destroy an object step the runtime once
 * before they look at what is left.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/random/Random.h"
#include "traffic/TrafficWalkGuard.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own runtime and scene and
// no waypoints carry over.
class TrafficWaypointTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = &StartEmptyScene(runtime);
    }

    // With a parent the waypoint becomes its child, so destroying the parent takes the waypoint
    // along; the test on destroyed cells needs this.
    TrafficWaypoint* Make(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = parent ? parent->CreateChild(name) : scene->CreateObject(name);
        return o->AddComponent<TrafficWaypoint>();
    }

    // A graph from a description such as {"A:BC", "B:D", "C:D"}: node, colon, destinations in
    // array order ("." for an empty element).
    std::map<char, TrafficWaypoint*> Graph(const std::vector<std::string>& lines) {
        std::map<char, TrafficWaypoint*> g;
        // Creates a waypoint the first time its letter appears, as a source or as a destination,
        // so lines may refer to nodes described later or not at all.
        auto node = [&](char c) {
            if (!g.count(c)) g[c] = Make(std::string(1, c));
            return g[c];
        };
        for (const std::string& line : lines) {
            TrafficWaypoint* from = node(line[0]);
            std::vector<TrafficWaypoint::Link> next;
            // Index 0 is the node and 1 the colon. "A:" therefore assigns an empty array, whereas
            // a node without a line of its own never has its Destinations assigned.
            for (size_t i = 2; i < line.size(); ++i) next.push_back(line[i] == '.' ? nullptr : node(line[i]));
            from->Destinations = next;
        }
        return g;
    }

    // The names run from start to end of the path. No path gives "none", which stays distinct from
    // a path without waypoints, which would give an empty string.
    static std::string Names(const std::optional<std::vector<TrafficWaypoint*>>& path) {
        if (!path) return "none";
        std::string s;
        for (TrafficWaypoint* w : *path) s += w->Object()->Name();
        return s;
    }

    Runtime runtime;
    Scene* scene = nullptr;
};

// A stand-in for a car that registers on waypoints.
class Car : public Component {};

}  // namespace

TEST_F(TrafficWaypointTest, NewWaypointDefaults) {
    TrafficWaypoint* w = Make("w");
    EXPECT_EQ(w->SpeedLimit, 50.0f);
    EXPECT_FALSE(w->Stop());
    EXPECT_EQ(w->Turn, TurnDirection::None);
    EXPECT_EQ(w->GetSimpleVehicleCount(), 0);
    EXPECT_EQ(w->GetPriorityVehicleCount(), 0);
    EXPECT_TRUE(w->Characters().empty());
    EXPECT_FALSE(w->Connect());
    EXPECT_EQ(&w->Transf(), &w->GetTransform());
}

TEST_F(TrafficWaypointTest, FindPathTable) {
    struct Case {
        std::vector<std::string> graph;
        char from, to;
        const char* expected;
    };
    // Links are one-way, so in the last row B leads to A but A does not reach B. In the fifth row
    // A-B-F-D takes three links and A-C-D two, so C wins although B comes first.
    const Case cases[] = {
        {{"A:B"}, 'A', 'A', "none"},                          // start = end is no path
        {{"A:B", "C:D"}, 'A', 'D', "none"},                   // not connected
        {{"A:BC", "B:D", "C:D"}, 'A', 'D', "ABD"},            // equal hops: earlier array position
        {{"A:CB", "B:D", "C:D"}, 'A', 'D', "ACD"},
        {{"A:BC", "B:EF", "C:D", "E:G", "F:D"}, 'A', 'D', "ACD"},  // fewest hops beats array order
        {{"A:.B", "B:A"}, 'A', 'B', "AB"},                    // empty elements are skipped
        {{"A:AB", "B:BA"}, 'A', 'C', "none"},                 // loops end once all is visited
        {{"A:B", "B:C", "C:A"}, 'B', 'A', "BCA"},
        {{"A:", "B:A"}, 'A', 'B', "none"},                    // an empty array is a dead end
    };
    for (const Case& c : cases) {
        auto g = Graph(c.graph);
        // A target that the graph never mentions, such as C in the seventh row, becomes a separate
        // waypoint that nothing leads to.
        TrafficWaypoint* to = g.count(c.to) ? g[c.to] : Make(std::string(1, c.to));
        SCOPED_TRACE(std::string(1, c.from) + "->" + c.to);
        EXPECT_EQ(Names(TrafficWaypoint::FindPath(g[c.from], to)), c.expected);
    }
}

// Four ways to have little or no choice: Destinations never assigned (M), an empty array (A), only
// an empty element (B) and a single destination (C).
TEST_F(TrafficWaypointTest, GetNextWaypointWithMissingEmptyAndNullEntries) {
    auto g = Graph({"A:", "B:.", "C:D", "E:DF"});
    TrafficWaypoint* missing = Make("M");
    EXPECT_EQ(missing->GetNextWaypoint(), nullptr);
    EXPECT_EQ(g['A']->GetNextWaypoint(), nullptr);
    EXPECT_EQ(g['B']->GetNextWaypoint(), nullptr);
    EXPECT_EQ(g['C']->GetNextWaypoint(), g['D']);

    // A fixed seed makes draws from the shared generator the same on every run. The set must then
    // equal D and F exactly, so a null or a destination never picked fails too.
    Random::Shared().Seed(5);
    std::set<TrafficWaypoint*> seen;
    for (int i = 0; i < 64; ++i) seen.insert(g['E']->GetNextWaypoint());
    EXPECT_EQ(seen, (std::set<TrafficWaypoint*>{g['D'], g['F']}));
}

TEST_F(TrafficWaypointTest, LinksIntoADestroyedCellReadEmpty) {
    SceneObject* cellA = scene->CreateObject("cellA");
    SceneObject* cellB = scene->CreateObject("cellB");
    TrafficWaypoint* exit = Make("exit", cellA);
    TrafficWaypoint* entry = Make("entry", cellB);
    exit->Destinations = std::vector<TrafficWaypoint::Link>{entry};
    exit->Opposite = entry;
    exit->AdditionalPriorities = {entry};
    // Shows that the link works beforehand, so the null results below come from the destruction.
    ASSERT_EQ(exit->GetNextWaypoint(), entry);

    cellB->Destroy();
    runtime.Step(1.0f / 30);
    // The array keeps its length and the slot reads null, so code that goes by DestinationCount
    // must still check each element.
    EXPECT_EQ(exit->DestinationCount(), 1);
    EXPECT_EQ(exit->DestinationAt(0), nullptr);
    EXPECT_EQ(exit->GetNextWaypoint(), nullptr);
    EXPECT_FALSE(exit->Opposite);
    EXPECT_FALSE(exit->AdditionalPriorities[0]);
}

TEST_F(TrafficWaypointTest, RegistriesHoldWeakHandles) {
    WeakRegistry<Car> reg;
    SceneObject* a = scene->CreateObject("a");
    SceneObject* b = scene->CreateObject("b");
    Car* carA = a->AddComponent<Car>();
    Car* carB = b->AddComponent<Car>();

    reg.Add(carA);
    // Add keeps duplicates and Remove takes out one entry at a time, so the count goes from 2 to
    // 1. AddOnce ignores a car that is already registered.
    reg.Add(carA);
    EXPECT_EQ(reg.Count(), 2);
    reg.Remove(carA);
    EXPECT_EQ(reg.Count(), 1);
    reg.Remove(carB);  // not registered: no change
    EXPECT_EQ(reg.Count(), 1);
    reg.AddOnce(carB);
    reg.AddOnce(carB);
    EXPECT_EQ(reg.Count(), 2);

    a->Destroy();
    runtime.Step(1.0f / 30);
    // The entry of the destroyed car is gone rather than left as an empty handle, so carB,
    // registered after it, is now the first item.
    EXPECT_EQ(reg.Count(), 1);
    EXPECT_EQ(reg.Items()[0].Get(), carB);
}

TEST_F(TrafficWaypointTest, ZeroLengthLoopStopsAWalk) {
    // Two waypoints on top of each other, each leading to the other: a walk that goes on until it
    // has covered some distance would never get there.
    auto g = Graph({"A:B", "B:A"});
    TrafficWalkGuard guard;
    TrafficWaypoint* w = g['A'];
    float distance = 0;
    int steps = 0;
    // The guard is asked before each move with the current waypoint and the distance so far. Here
    // the distance stays 0, so only the guard can end the loop.
    while (guard.Step(w, distance) && distance < 50) {
        TrafficWaypoint* next = w->GetNextWaypoint();
        distance += glm::length(next->Transf().Position() - w->Transf().Position());
        w = next;
        ++steps;
    }
    EXPECT_LT(steps, 4);

    // A loop that does cover ground is walked until the distance is reached.
    g['B']->Transf().SetPosition({10, 0, 0});
    TrafficWalkGuard second;
    w = g['A'];
    distance = 0;
    // Each link is now 10 m long, so five moves reach 50 m. The walk returns to A at 20 m and 40
    // m, and the guard must allow that because the distance has grown.
    while (second.Step(w, distance) && distance < 50) {
        TrafficWaypoint* next = w->GetNextWaypoint();
        distance += glm::length(next->Transf().Position() - w->Transf().Position());
        w = next;
    }
    EXPECT_GE(distance, 50.0f);

    // The argument caps the number of steps: ten calls return true and the eleventh false, even
    // though the distance grows by 1 each time.
    TrafficWalkGuard capped(10);
    int n = 0;
    while (capped.Step(nullptr, static_cast<float>(n))) ++n;
    EXPECT_EQ(n, 10);
}
