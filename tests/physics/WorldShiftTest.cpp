/*
 * Moves the whole world by an offset in the middle of a run and checks that bodies, trigger
 * contacts and components carry on as if nothing had happened. Build makes the objects, the test
 * steps frames, shifts and steps again, and positions from after the shift are compared with the
 * earlier ones once the offset is taken off. Frames last 1/30 s against a physics step of 0.02 s,
 * so drawn poses generally fall between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collider.h"

namespace physics_test {
namespace {

class ZoneLog : public Component {
public:
    std::vector<std::string> events;
    void OnTriggerBegin(Collider& other) override { events.push_back("Begin " + other.Object()->Name()); }
    void OnTriggerEnd(Collider& other) override { events.push_back("End " + other.Object()->Name()); }
};

// Adds up the offsets it is told, so being told twice about one shift would show as a doubled
// move.
class PositionKeeper : public Component {
public:
    Vec3 kept{0};
    void OnWorldShifted(const Vec3& offset) override { kept += offset; }
};

// A world of a gliding body (drawn ahead of its step at 30 fps), a velocity-driven kinematic
// body, a crate resting on the ground inside a trigger zone and a component keeping a world
// position of its own; the same world run twice, once moved in the middle of the run.
struct ShiftWorld {
    SceneObject *glider, *driven, *crate;
    ZoneLog* zone;
    PositionKeeper* keeper;
};

class WorldShiftTest : public PhysicsTest {
protected:
    ShiftWorld Build() {
        Ground();
        ShiftWorld w;
        w.glider = Box("glider", Vec3(0, 10, 0), Vec3(1), 1);
        // Without gravity the glider keeps a constant velocity, so its place at a later time can
        // be predicted as start plus speed times time.
        RigidBody* g = w.glider->GetComponent<RigidBody>();
        g->SetUseGravity(false);
        g->SetVelocity(Vec3(17, 0, 3));
        g->SetAngularVelocity(Vec3(0, 0.7f, 0));
        w.driven = Box("driven", Vec3(0, 20, 0), Vec3(1), 1);
        RigidBody* d = w.driven->GetComponent<RigidBody>();
        // Comes before SetVelocity, because a body freshly made kinematic is expected to stand
        // still.
        d->SetKinematic(true);
        d->SetVelocity(Vec3(-9, 0, 5));
        // Spans x from 17 to 23 and y from 0 to 2, so the crate resting at (20, 0.5, 0) is well
        // inside.
        SceneObject* zone = Box("zone", Vec3(20, 1, 0), Vec3(6, 2, 6), 0, true);
        w.zone = zone->AddComponent<ZoneLog>();
        w.crate = Box("crate", Vec3(20, 0.5f, 0), Vec3(1), 5);
        w.keeper = scene->CreateObject("keeper")->AddComponent<PositionKeeper>();
        w.keeper->kept = Vec3(1, 2, 3);
        return w;
    }
};

TEST_F(WorldShiftTest, EverythingKeepsItsPlaceSpeedAndContactsWhenTheWorldMoves) {
    const Vec3 offset(-216, 0, 108);
    const float frame = 1.0f / 30.0f;
    ShiftWorld w = Build();
    runtime.Step(0.0f);
    for (int i = 0; i < 20; ++i) runtime.Step(frame);
    // One begin before the shift. The same list is expected at the end, so an extra end or begin
    // caused by the shift would fail there.
    ASSERT_EQ(w.zone->events, (std::vector<std::string>{"Begin crate"}));

    struct Pose {
        Vec3 glider, driven, crate;
    };
    auto pose = [&] {
        return Pose{w.glider->GetTransform().Position(), w.driven->GetTransform().Position(),
                    w.crate->GetTransform().Position()};
    };
    const Pose before = pose();
    const Vec3 speed = w.glider->GetComponent<RigidBody>()->Velocity();
    runtime.ShiftWorld(offset);
    // No step runs between the two poses, so the offset should be their only difference.
    const Pose after = pose();
    EXPECT_NEAR(glm::length(after.glider - offset - before.glider), 0, 1e-4f) << "no jump in the frame drawn";
    EXPECT_EQ(w.keeper->kept, Vec3(1, 2, 3) + offset);
    for (int i = 0; i < 20; ++i) runtime.Step(frame);
    const Pose later = pose();
    EXPECT_NEAR(glm::length(w.glider->GetComponent<RigidBody>()->Velocity() - speed), 0, 1e-3f);

    EXPECT_NEAR(glm::length(later.crate - offset - before.crate), 0, 1e-3f) << "the crate rests where it was";
    // 20 frames are 2/3 s: the glider should cover about (11.33, 0, 2) and the driven body (-6, 0,
    // 3.33), both on top of the offset.
    const float t = 20 * frame;
    EXPECT_NEAR(glm::length(later.glider - offset - (before.glider + speed * t)), 0, 1e-3f)
        << "the glider flew on from its place, not from the pose it was drawn at";
    EXPECT_NEAR(glm::length(later.driven - offset - (before.driven + Vec3(-9, 0, 5) * t)), 0, 1e-3f);
    EXPECT_EQ(w.zone->events, (std::vector<std::string>{"Begin crate"})) << "the crate never left the zone";
}

TEST_F(WorldShiftTest, ObjectsThatStayAreNotMoved) {
    ShiftWorld w = Build();
    runtime.Step(0.0f);
    runtime.Step(1.0f / 30.0f);
    const Vec3 crate = w.crate->GetTransform().Position();
    // Roots for which the function returns true stay where they are. The crate must match exactly,
    // while the keeper still hears the full offset.
    runtime.ShiftWorld(Vec3(108, 0, 0), [&](const SceneObject& root) { return &root == w.crate; });
    EXPECT_EQ(w.crate->GetTransform().Position(), crate);
    runtime.ShiftWorld(Vec3(0));
    EXPECT_EQ(w.keeper->kept, Vec3(1, 2, 3) + Vec3(108, 0, 0)) << "a zero shift tells nobody";
}

}  // namespace
}  // namespace physics_test
