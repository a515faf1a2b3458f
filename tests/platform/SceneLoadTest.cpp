/*
 * Follows scenes from registration through loading, replacing and unloading, by looking for the
 * object each builder creates. Loads take effect while the runtime steps, so the cases request a
 * load, step some frames and only then look. Marker counts how many components were created and
 * destroyed along the way.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {
class Marker : public Component {
public:
    // These counters are shared by all tests in the process, so a case that compares them has to
    // reset them first.
    static inline int created = 0, destroyed = 0;
    void OnCreated() override { ++created; }
    void OnDestroyed() override { ++destroyed; }
};

void RegisterScenes(Runtime& r) {
    r.Scenes().Register("Menu", [](Scene& s) { s.CreateObject("menu")->AddComponent<Marker>(); });
    r.Scenes().Register("ZR_World", [](Scene& s) { s.CreateObject("world")->AddComponent<Marker>(); });
    r.Scenes().Register("Traffic", [](Scene& s) { s.CreateObject("traffic"); });
}
}  // namespace

TEST(SceneLoad, AsyncProgressRisesThenActivates) {
    Runtime r;
    RegisterScenes(r);
    auto load = r.Scenes().LoadAsync("zr_world");  // names compare without case
    ASSERT_FALSE(load->Failed());
    std::vector<float> progress;
    // The limit of six steps keeps a stuck load from looping forever; the assertion after the loop
    // then reports it.
    for (int i = 0; i < 6 && !load->IsDone(); ++i) {
        // Progress is read before each step, so the first sample is 0 and the final 1.0 never
        // enters the list.
        progress.push_back(load->Progress());
        r.Step(1.0f / 30);
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(progress.front(), 0.0f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_LE(progress.back(), 0.9f);
    EXPECT_GE(progress.size(), 3u);  // several frames
    EXPECT_NE(r.Scenes().FindObject("world"), nullptr);
}

TEST(SceneLoad, AsyncWaitsForActivationPermission) {
    Runtime r;
    RegisterScenes(r);
    auto load = r.Scenes().LoadAsync("Menu");
    load->SetAllowActivation(false);
    r.StepFrames(10);
    // Without permission the load stops at 0.9 however many frames pass, and its scene is not
    // built. Once allowed, a single frame completes it.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(r.Scenes().FindObject("menu"), nullptr);
    load->SetAllowActivation(true);
    r.StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(r.Scenes().FindObject("menu"), nullptr);
}

TEST(SceneLoad, WholeLoadReplacesAdditiveKeepsPersistentSurvives) {
    Runtime r;
    RegisterScenes(r);
    Marker::created = Marker::destroyed = 0;
    r.Scenes().Load("Menu");
    r.StepFrames(1);
    SceneObject* keeper = r.Scenes().Active()->CreateObject("_GameData_");
    keeper->MarkPersistent();
    Ref<SceneObject> keeperRef(keeper);

    r.Scenes().LoadAdditive("Traffic");
    r.StepFrames(1);
    EXPECT_NE(r.Scenes().FindObject("menu"), nullptr);
    EXPECT_NE(r.Scenes().FindObject("traffic"), nullptr);
    // An additive scene joins the loaded ones but does not become the active scene.
    EXPECT_EQ(r.Scenes().Active()->Name(), "Menu");

    r.Scenes().Unload("traffic");
    r.StepFrames(1);
    EXPECT_EQ(r.Scenes().FindObject("traffic"), nullptr);

    r.Scenes().Load("ZR_World");
    r.StepFrames(1);
    EXPECT_EQ(r.Scenes().FindObject("menu"), nullptr);
    EXPECT_NE(r.Scenes().FindObject("world"), nullptr);
    EXPECT_TRUE(keeperRef);
    // Menu and ZR_World each bring one Marker and Traffic none, which makes two created. Only the
    // one in Menu is destroyed, when the whole load replaces that scene.
    EXPECT_EQ(Marker::created, 2);
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST(SceneLoad, UnknownNameIsRefused) {
    Runtime r;
    RegisterScenes(r);
    EXPECT_FALSE(r.Scenes().Load("Nowhere"));
    // Even for an unknown name LoadAsync returns a handle that can be asked, and the failure shows
    // there.
    EXPECT_TRUE(r.Scenes().LoadAsync("Nowhere")->Failed());
    EXPECT_TRUE(r.Scenes().IsRegistered("MENU"));
}

TEST(SceneLoad, InnerRuntimeGivesCurrentBackToTheOuter) {
    Runtime outer;
    RegisterScenes(outer);
    outer.Scenes().Load("Menu");
    outer.StepFrames(1);
    {
        // A new Runtime becomes the current one. Its end at the closing brace must bring back the
        // outer one, not leave none.
        Runtime inner;
        EXPECT_EQ(&Runtime::Current(), &inner);
    }
    EXPECT_EQ(&Runtime::Current(), &outer);
    outer.StepFrames(1);  // and the outer one still tears down cleanly at the end
}
