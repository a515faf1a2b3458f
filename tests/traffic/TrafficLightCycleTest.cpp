#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "traffic/TrafficLight.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficSignalHeads.h"
#include "traffic/TrafficWaypoint.h"
#include "support/EmptyScene.h"

using namespace platform;

namespace {

// Small frames keep the waits of the cycle close to their lengths.
constexpr float kStep = 0.01f;

class TrafficLightCycleTest : public ::testing::Test {
protected:
    void SetUp() override { scene = &StartEmptyScene(runtime); }

    // A junction with `groups` phase groups of one head and two stop lines each, inactive until
    // the test enables it.
    TrafficManager* Junction(int groups) {
        SceneObject* o = scene->CreateObject("junction");
        o->SetActive(false);
        auto* manager = o->AddComponent<TrafficManager>();
        for (int g = 0; g < groups; ++g) {
            TrafficSet set;
            SceneObject* head = o->CreateChild("head" + std::to_string(g));
            set.Lights.emplace_back(TrafficSignalHeads::BuildHead(*head));
            for (int w = 0; w < 2; ++w)
                set.Waypoints.emplace_back(o->CreateChild("stop")->AddComponent<TrafficWaypoint>());
            manager->Sets.push_back(set);
        }
        return manager;
    }
    static TrafficLight* Head(TrafficManager* m, int group) { return m->Sets[group].Lights[0].Get(); }
    // "RYG" letters of the lit lamps, '-' for dark ones, then "|stop" when the group is held.
    static std::string State(TrafficManager* m, int group) {
        TrafficLight* h = Head(m, group);
        std::string s;
        s += h->RedShown() ? 'R' : '-';
        s += h->YellowShown() ? 'Y' : '-';
        s += h->GreenShown() ? 'G' : '-';
        bool held = m->Sets[group].Waypoints[0]->Stop();
        EXPECT_EQ(held, m->Sets[group].Waypoints[1]->Stop());
        return held ? s + "|stop" : s;
    }
    // Runs until game time t (seconds since the junction was enabled).
    void RunTo(double t) {
        while (runtime.Time().time < _enabledAt + t - 1e-6) runtime.Step(kStep);
    }
    void Enable(TrafficManager* m) {
        m->Object()->SetActive(true);
        _enabledAt = runtime.Time().time;
    }

    Runtime runtime;
    Scene* scene = nullptr;
    double _enabledAt = 0;
};

}  // namespace

TEST_F(TrafficLightCycleTest, TwoGroupsTakeTurnsThroughGreenBlinkYellowAndRedYellow) {
    TrafficManager* m = Junction(2);
    Enable(m);
    struct Row {
        double t;
        const char* a;
        const char* b;
    };
    // CycleTime 10: green to 10, blink 10 to 11.5 (dark on even steps), yellow to 12, then the
    // other group's red and yellow to 12.5 and its green.
    const Row table[] = {
        {0.05, "--G", "R--|stop"},   {9.9, "--G", "R--|stop"},   {10.15, "---", "R--|stop"},
        {10.45, "--G", "R--|stop"},  {10.75, "---", "R--|stop"}, {11.05, "--G", "R--|stop"},
        {11.35, "---", "R--|stop"},  {11.75, "-Y-", "R--|stop"}, {12.25, "-Y-", "RY-|stop"},
        {12.65, "R--|stop", "--G"},  {22.4, "R--|stop", "--G"},  {24.4, "R--|stop", "-Y-"},
        {24.85, "RY-|stop", "-Y-"},  {25.25, "--G", "R--|stop"},
    };
    for (const Row& row : table) {
        RunTo(row.t);
        SCOPED_TRACE("t = " + std::to_string(row.t));
        EXPECT_EQ(State(m, 0), row.a);
        EXPECT_EQ(State(m, 1), row.b);
    }
}

TEST_F(TrafficLightCycleTest, OneGroupCyclesItsLampsButNeverHoldsItsLanes) {
    TrafficManager* m = Junction(1);
    Enable(m);
    const std::pair<double, const char*> table[] = {
        {5, "--G"}, {10.15, "---"}, {11.05, "--G"}, {11.75, "-Y-"}, {12.25, "RY-"}, {12.65, "--G"}, {20, "--G"}};
    for (auto [t, lamps] : table) {
        RunTo(t);
        EXPECT_EQ(State(m, 0), lamps) << "t = " << t;
    }
}

TEST_F(TrafficLightCycleTest, WithThreeGroupsExactlyOneIsFreeAtAnyTime) {
    TrafficManager* m = Junction(3);
    Enable(m);
    std::vector<int> greens(3, 0);
    for (double t = kStep; t < 3 * 12.5 + 5; t += 0.1) {
        RunTo(t);
        int free = 0;
        for (int g = 0; g < 3; ++g)
            if (!m->Sets[g].Waypoints[0]->Stop()) {
                ++free;
                ++greens[g];
            }
        ASSERT_EQ(free, 1) << "t = " << t;
    }
    for (int g = 0; g < 3; ++g) EXPECT_GT(greens[g], 100) << "group " << g << " never had its turn";
}

TEST_F(TrafficLightCycleTest, AJunctionWithoutGroupsRunsNoCycle) {
    TrafficManager* m = Junction(0);
    size_t before = runtime.Routines().Count();
    Enable(m);
    RunTo(30);
    EXPECT_EQ(runtime.Routines().Count(), before);
    EXPECT_EQ(m->ActiveIndex(), 0);
}

TEST_F(TrafficLightCycleTest, ReenablingMidCycleGivesTheCurrentGroupAFullGreen) {
    TrafficManager* m = Junction(2);
    Enable(m);
    RunTo(13);  // the second group has green
    m->Object()->SetActive(false);
    RunTo(40);  // an inactive junction keeps its lamps and flags
    EXPECT_EQ(State(m, 1), "--G");
    EXPECT_EQ(State(m, 0), "R--|stop");
    Enable(m);
    RunTo(9.9);
    EXPECT_EQ(State(m, 1), "--G");
    RunTo(10.15);
    EXPECT_EQ(State(m, 1), "---");
}

// The signalised cross-roads carry a head for every arm, beside the road on the right of the
// traffic that stops there, facing it; their groups hold the crossing road's stop lines.
TEST_F(TrafficLightCycleTest, SignalisedJunctionTemplatesCarryHeadsFacingTheirStopLines) {
    int signalised = 0;
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        if (t.kind != ZRCellKind::Cross) continue;
        SCOPED_TRACE(t.name);
        SceneObject* root = Instantiate(ZRCellPrefabs::Make(t), *scene);
        SceneObject* signals = root->FindChild("Signals");
        if (t.signalGroups.empty()) {
            EXPECT_FALSE(signals);
            continue;
        }
        ++signalised;
        ASSERT_TRUE(signals);
        auto* m = signals->GetComponent<TrafficManager>();
        ASSERT_TRUE(m);
        ASSERT_EQ(m->Sets.size(), t.signalGroups.size());
        int heads = 0;
        for (const TrafficSet& set : m->Sets) {
            ASSERT_FALSE(set.Waypoints.empty());
            for (const auto& l : set.Lights) {
                ++heads;
                Transform& head = l->GetTransform();
                // The nearest stop line of the group is the one the head serves.
                TrafficWaypoint* served = nullptr;
                float best = 1e9f;
                for (const auto& w : set.Waypoints) {
                    float d = glm::length(w->Transf().Position() - head.Position());
                    if (d < best) best = d, served = w.Get();
                }
                ASSERT_TRUE(served);
                Vec3 travel = served->Transf().Forward();
                Vec3 toHead = head.Position() - served->Transf().Position();
                EXPECT_LT(glm::dot(head.Forward(), travel), -0.9f) << "the head faces the approaching cars";
                EXPECT_GT(glm::dot(toHead, glm::cross(Vec3(0, 1, 0), travel)), 2.5f) << "on the right of the lane";
                EXPECT_LT(best, 12.0f);
            }
        }
        EXPECT_EQ(heads, 4);
        // Live: one group free, the other held, from the first frame.
        runtime.Step(kStep);
        EXPECT_FALSE(m->Sets[m->ActiveIndex()].Waypoints[0]->Stop());
        EXPECT_TRUE(m->Sets[1 - m->ActiveIndex()].Waypoints[0]->Stop());
    }
    EXPECT_GE(signalised, 2);
}
