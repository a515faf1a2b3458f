/*
 * Drives a Runtime over an empty scene and checks which component hooks run, and when. Recorder
 * components append "name:hook" to one global list, and Take hands that list over and empties it,
 * so a comparison covers what happened since the previous Take. Created, Enabled and Disabled run
 * inside the call that causes them unless a batch holds them back, while starting, stepping and
 * destruction wait for the next frame. The later cases use the same fixture for handles, lookups
 * and parenting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "support/EmptyScene.h"

using namespace platform;

namespace {

// One list for all Recorders keeps the order across components, and the name prefix tells them
// apart. SetUp clears it because some tests end without a Take.
std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void OnCreated() override { gCalls.push_back(_name + ":Created"); }
    void OnEnabled() override { gCalls.push_back(_name + ":Enabled"); }
    void OnStarted() override { gCalls.push_back(_name + ":Started"); }
    void OnPhysicsStep() override { gCalls.push_back(_name + ":Physics"); }
    void OnFrame() override { gCalls.push_back(_name + ":Frame"); }
    void OnLateFrame() override { gCalls.push_back(_name + ":Late"); }
    void OnDisabled() override { gCalls.push_back(_name + ":Disabled"); }
    void OnDestroyed() override { gCalls.push_back(_name + ":Destroyed"); }

private:
    std::string _name;
};

using Calls = std::vector<std::string>;

// Moves the recorded calls out and leaves an empty list, so the next comparison starts fresh.
Calls Take() { return std::exchange(gCalls, {}); }

// GoogleTest builds a new fixture for each test, so each one has its own Runtime and its own empty
// scene.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        scene = &StartEmptyScene(runtime);
    }
    // One frame of exactly one physics step.
    void Frame() { runtime.Step(0.02f); }

    Runtime runtime;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(LifecycleTest, OrderOfHooksAcrossActivationChanges) {
    SceneObject* o = scene->CreateObject("o");
    o->AddComponent<Recorder>("a");
    // The object is active, so both hooks have run by the time AddComponent returns. Started is
    // missing because it belongs to the first frame.
    EXPECT_EQ(Take(), (Calls{"a:Created", "a:Enabled"}));

    Frame();
    EXPECT_EQ(Take(), (Calls{"a:Started", "a:Physics", "a:Frame", "a:Late"}));

    o->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a:Disabled"}));
    Frame();
    EXPECT_EQ(Take(), Calls{});

    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a:Enabled"}));  // created and started once only
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:Physics", "a:Frame", "a:Late"}));

    o->Destroy();
    EXPECT_EQ(Take(), Calls{});  // at the end of the frame
    Frame();
    // Destroy only marks the object. It still gets a whole frame of hooks, and then Disabled comes
    // before Destroyed.
    EXPECT_EQ(Take(), (Calls{"a:Physics", "a:Frame", "a:Late", "a:Disabled", "a:Destroyed"}));
}

TEST_F(LifecycleTest, TableOfStartingStates) {
    struct Case {
        const char* name;
        bool parentActive, childActive, componentEnabled;
        Calls onAdd, onActivateParent;
    };
    // With an inactive parent, even Created waits until the parent is switched on. In the
    // "inactive self" row the child's own flag stays off, so activating the parent brings nothing.
    // A disabled component on an active object is created but not enabled.
    const Case cases[] = {
        {"all active", true, true, true, {"c:Created", "c:Enabled"}, {}},
        {"inactive parent", false, true, true, {}, {"c:Created", "c:Enabled"}},
        {"inactive self", true, false, true, {}, {}},
        {"disabled component", true, true, false, {"c:Created"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = scene->CreateObject("p");
        parent->SetActive(c.parentActive);
        SceneObject* child = parent->CreateChild("c");
        child->SetActive(c.childActive);
        Take();
        {
            Runtime::Batch batch(runtime);  // set enabled before the hooks run
            child->AddComponent<Recorder>("c")->SetEnabled(c.componentEnabled);
        }
        // The batch ended with the block above, and the hooks it held back ran at that point.
        EXPECT_EQ(Take(), c.onAdd);
        parent->SetActive(true);
        EXPECT_EQ(Take(), c.onActivateParent);
        // The tree is removed within its own round. The frame and the teardown record hooks of
        // their own, which the last Take drops before the next row.
        parent->Destroy();
        Frame();
        Take();
    }
}

TEST_F(LifecycleTest, PrefabBatchCreatesWholeTreeBeforeEnabling) {
    Prefab prefab{"truck", [](SceneObject& root) {
                      root.AddComponent<Recorder>("root");
                      root.CreateChild("wheel")->AddComponent<Recorder>("wheel");
                  }};
    Instantiate(prefab, *scene);
    // The whole tree is created before anything in it is enabled, so an OnEnabled hook can count
    // on the components of its children having been created.
    EXPECT_EQ(Take(), (Calls{"root:Created", "wheel:Created", "root:Enabled", "wheel:Enabled"}));
}

TEST_F(LifecycleTest, EnabledDuringFrameStartsNextFrame) {
    class Spawner : public Component {
    public:
        void OnFrame() override {
            // The second Frame calls this hook again; without the flag it would spawn a second
            // child and add its calls to the list.
            if (!_done) Object()->CreateChild("late")->AddComponent<Recorder>("late");
            _done = true;
        }
        bool _done = false;
    };
    scene->CreateObject("s")->AddComponent<Spawner>();
    Frame();
    // The child appears in the middle of a frame and gets not even that frame's late hook. Its
    // start, physics and frame hooks begin with the next one.
    EXPECT_EQ(Take(), (Calls{"late:Created", "late:Enabled"}));
    Frame();
    EXPECT_EQ(Take(), (Calls{"late:Started", "late:Physics", "late:Frame", "late:Late"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsNotFrames) {
    scene->CreateObject("o")->AddComponent<Recorder>("a");
    // This frame uses up the Started call, so that the comparison below shows only the hooks that
    // repeat.
    Frame();
    Take();
    runtime.Time().scale = 0;
    Frame();
    EXPECT_EQ(Take(), (Calls{"a:Frame", "a:Late"}));
    runtime.Time().scale = 1;
    runtime.Step(0.1f);  // five steps of 0.02 s
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "a:Physics"), 5);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
    SceneObject* o = scene->CreateObject("o");
    Recorder* r = o->AddComponent<Recorder>("a");
    Ref<SceneObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    SceneObject* child = o->CreateChild("child");
    Ref<SceneObject> childRef(child);

    o->Destroy();
    EXPECT_TRUE(objectRef);  // still there during the frame
    // Lookup by name skips the object as soon as Destroy is called, while a Ref to it stays filled
    // until the frame ends.
    EXPECT_EQ(runtime.Scenes().FindObject("o"), nullptr);
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    // The child was never destroyed directly; it goes with its parent, as does the component.
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    SceneObject* o = scene->CreateObject("o");
    Recorder* a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    Ref<Recorder> ra(a);
    Frame();
    Take();
    a->Destroy();
    // The destroyed component drops out of GetComponents at once, although its Destroyed hook only
    // runs in the next frame.
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
    Frame();
    EXPECT_FALSE(ra);
    Calls calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a:Destroyed"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b:Frame"), calls.end());
}

TEST_F(LifecycleTest, ReparentingIntoInactiveParentDisables) {
    SceneObject* hidden = scene->CreateObject("hidden");
    hidden->SetActive(false);
    SceneObject* o = scene->CreateObject("o");
    o->AddComponent<Recorder>("a");
    Take();
    // The object's own active flag is untouched, but its effective state follows the new parent.
    // Moving it back to the root enables it again without a second Created.
    o->SetParent(hidden);
    EXPECT_EQ(Take(), (Calls{"a:Disabled"}));
    o->SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"a:Enabled"}));
}

TEST_F(LifecycleTest, FindByNameTagAndComponent) {
    SceneObject* a = scene->CreateObject("spawn");
    a->SetTag("StartPosition");
    SceneObject* b = a->CreateChild("inner");
    b->AddComponent<Recorder>("r");
    EXPECT_EQ(runtime.Scenes().FindObject("inner"), b);
    EXPECT_EQ(runtime.Scenes().FindWithTag("StartPosition"), a);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    // The upward search begins at the object itself, so b finds its own component.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(a->FindChild("inner"), b);
    a->SetActive(false);
    // inner was not switched off itself; its inactive parent is enough to hide it from lookups.
    EXPECT_EQ(runtime.Scenes().FindObject("inner"), nullptr);  // active objects only
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    // The argument true makes the search include inactive objects.
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPoseOnReparent) {
    SceneObject* parent = scene->CreateObject("p");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(QuatFromEuler({0, 90, 0}));
    SceneObject* child = scene->CreateObject("c");
    child->GetTransform().SetPosition({10, 0, 5});
    // Reparenting must keep the world pose and rewrite the local one. Seen from the parent the
    // child is at (0, 0, 5) in world axes, and undoing the parent's yaw of 90 degrees gives (-5,
    // 0, 0).
    child->SetParent(parent);
    // Yawing +90 turns forward (+Z) to right (+X), so world +Z 5 m is local -X.
    Vec3 local = child->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, -5, 1e-4);
    EXPECT_NEAR(local.z, 0, 1e-4);
    Vec3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    Vec3 forward = parent->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-4);
}
