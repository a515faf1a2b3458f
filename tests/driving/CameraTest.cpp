// The truck's camera positions and the three camera behaviours.
#include <cmath>

#include "DrivingFixture.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/CameraTouchZone.h"

namespace driving_test {
namespace {

// A truck with no template: just camera positions with the given tags.
VehicleInputManager* PlainTruck(Scene& scene, const std::vector<const char*>& tags) {
    SceneObject* o = scene.CreateObject("plain truck");
    auto* truck = o->AddComponent<VehicleInputManager>();
    // The index in the tag list becomes the index in DrivingCameras, so the order of the tags
    // decides which camera number the tests expect. The positions share one place, 3 up and 8
    // back; the tag is what tells them apart.
    for (size_t i = 0; i < tags.size(); ++i) {
        SceneObject* p = o->CreateChild("cam" + std::to_string(i));
        p->GetTransform().SetLocalPosition(Vec3(0, 3, -8));
        p->SetTag(tags[i]);
        truck->DrivingCameras.emplace_back(p);
    }
    return truck;
}

TEST_F(TemplateBench, CameraIndexCyclesAndIsClampedToTheList) {
    VehicleInputManager* three = PlainTruck(*scene, {"FollowCamera", "FixedCamera", "ShowMirrors"});
    three->Initialize(nullptr, input, 3, 0);  // one past the end
    EXPECT_EQ(three->ActiveCamera(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) seen.push_back(three->ChangeCamera());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    three->ChangeCamera();
    three->ChangeCamera();
    // The loop ended on index 0, so the two changes above lead to index 2, the position tagged
    // ShowMirrors, which counts as first person.
    EXPECT_TRUE(three->IsFirstPersonCamera()) << "the mirror view";

    VehicleInputManager* negative = PlainTruck(*scene, {"FollowCamera", "FixedCamera"});
    negative->Initialize(nullptr, input, -4, 0);
    EXPECT_EQ(negative->ActiveCamera(), 0);

    // With a single position the step wraps straight back to 0 instead of running past the list.
    VehicleInputManager* one = PlainTruck(*scene, {"FollowCamera"});
    one->Initialize(nullptr, input, 0, 0);
    EXPECT_EQ(one->ChangeCamera(), 0);
    EXPECT_EQ(one->ChangeCamera(), 0);

    // No positions at all: nothing to switch, and the camera is left where it is.
    VehicleInputManager* none = PlainTruck(*scene, {});
    // Read before Initialize, the first call that could move the camera, so the last check covers
    // both Initialize and ChangeCamera on an empty list.
    Vec3 before = camera->GetTransform().Position();
    none->Initialize(nullptr, input, 2, 0);
    EXPECT_EQ(none->ChangeCamera(), 0);
    EXPECT_FALSE(none->IsFirstPersonCamera());
    EXPECT_EQ(camera->GetTransform().Position(), before);
}

// Walks the whole ring of four positions, 2, 3, 0, 1 and back to 2, so a step also shows whether
// the one before it was undone. No frame is run in between: parenting, enabling and hiding must be
// finished when Initialize or ChangeCamera returns.
TEST_F(TemplateBench, EachKindOfPositionDrivesItsBehaviour) {
    VehicleInputManager* truck = Spawn(3, Vec3(0, 0.8f, 0), 2);
    ASSERT_TRUE(truck);
    SceneObject* eye = camera->Object();
    truck->ShowHeadlamps(true);
    // Reads the mesh afresh at each call. The one seen in the chase view is kept in flareMesh, to
    // check later that the cab view puts the same mesh back.
    auto flare = [&](int i) { return truck->Headlamps[i]->GetComponent<MeshRenderer>()->GetMesh(); };
    auto flareMesh = flare(0);
    ASSERT_TRUE(flareMesh);

    // Chase (index 2): behind the truck at the position's distance and height, unparented.
    EXPECT_EQ(truck->CameraScript(), chase);
    EXPECT_TRUE(chase->Enabled() && !freeView->Enabled() && !top->Enabled());
    EXPECT_EQ(eye->Parent(), nullptr);
    EXPECT_FLOAT_EQ(chase->Distance, 13.0f);
    EXPECT_FLOAT_EQ(chase->Height, 5.2f);
    EXPECT_FLOAT_EQ(chase->TargetHeightRatio, 0.4f);
    // Measured in the truck's own space, where it faces +Z, so a camera behind it has a negative z
    // whatever the truck's heading.
    Vec3 behind = truck->GetTransform().InverseTransformPoint(eye->GetTransform().Position());
    EXPECT_NEAR(behind.z, -13.0f, 0.5f);
    EXPECT_NEAR(behind.x, 0.0f, 0.3f);

    // Top: on the truck, flares taken off the lit lamps.
    EXPECT_EQ(truck->ChangeCamera(), 3);
    EXPECT_EQ(truck->CameraScript(), top);
    EXPECT_TRUE(top->Enabled() && !chase->Enabled() && !freeView->Enabled());
    EXPECT_EQ(eye->Parent(), truck->Object());
    EXPECT_EQ(top->Vehicle(), truck);
    EXPECT_FALSE(flare(0));
    EXPECT_FALSE(flare(1));

    // Cab: the free view at the seat, interior shown, exterior hidden, flares back.
    EXPECT_EQ(truck->ChangeCamera(), 0);
    EXPECT_EQ(truck->CameraScript(), freeView);
    EXPECT_TRUE(freeView->Enabled() && !chase->Enabled() && !top->Enabled());
    EXPECT_EQ(eye->Parent(), truck->Object());
    EXPECT_EQ(eye->GetTransform().LocalPosition(), truck->DrivingCameras[0]->GetTransform().LocalPosition());
    EXPECT_TRUE(truck->InteriorObjects[0]->ActiveSelf());
    for (auto& o : truck->ExteriorObjects) EXPECT_FALSE(o->ActiveSelf());
    for (auto& r : truck->ShadowCasters) EXPECT_FALSE(r->CastShadows());
    EXPECT_EQ(flare(0), flareMesh);

    // Bumper: parked at the position with all three off.
    EXPECT_EQ(truck->ChangeCamera(), 1);
    EXPECT_TRUE(!freeView->Enabled() && !chase->Enabled() && !top->Enabled());
    EXPECT_LT(glm::length(eye->GetTransform().Position() - truck->DrivingCameras[1]->GetTransform().Position()), 1e-4f);
    EXPECT_FALSE(truck->InteriorObjects[0]->ActiveSelf());
    for (auto& o : truck->ExteriorObjects) EXPECT_TRUE(o->ActiveSelf());

    // The ring closes here. The cab had made the camera a child of the truck, and the chase view
    // needs it free again.
    EXPECT_EQ(truck->ChangeCamera(), 2);
    EXPECT_EQ(eye->Parent(), nullptr);
}

TEST(CameraAngles, ClampAngleTable) {
    struct Row {
        float a, min, max, expect;
    };
    // Angles above 180 are first brought down by 360 and then clamped: 200 becomes -160 and is
    // raised to -30, and 350 becomes -10, which is in range. Clamping without that step would give
    // 50 for both.
    for (Row r : {Row{200, -30, 50, -30}, Row{20, -30, 50, 20}, Row{-40, -30, 50, -30}, Row{60, -30, 50, 50},
                  Row{350, -30, 50, -10}, Row{100, -180, 180, 100}, Row{-170, -160, 180, -160}})
        EXPECT_FLOAT_EQ(CameraFreeView::ClampAngle(r.a, r.min, r.max), r.expect) << r.a << " in " << r.min << ".." << r.max;
}

TEST(CameraAngles, TouchZoneIsTheMiddleOfTheScreen) {
    // The zone is 60 percent of the width: 768 of 1280 pixels, leaving a margin of 256 on either
    // side. The edge itself is outside, so x = 256 misses and 257 hits; below the middle, y = 576
    // of 720 is already out.
    EXPECT_TRUE(CameraTouchZone::Contains({640, 360}, 1280, 720));
    EXPECT_FALSE(CameraTouchZone::Contains({256, 360}, 1280, 720));
    EXPECT_TRUE(CameraTouchZone::Contains({257, 360}, 1280, 720));
    EXPECT_FALSE(CameraTouchZone::Contains({640, 576}, 1280, 720));
    EXPECT_FLOAT_EQ(CameraTouchZone::Width(1280), 768);
}

// ---- chase camera ----

class ChaseCamera : public TemplateBench {
protected:
    // The base SetUp must come first, as it makes the scene and the chase behaviour. Reset comes
    // last, after the target and distances it has to start from. With layer 0 alone in the mask,
    // the bench's ground on layer 12 cannot pull the camera in.
    void SetUp() override {
        TemplateBench::SetUp();
        target = scene->CreateObject("target");
        chase->Target = target;
        chase->Distance = 10;
        chase->Height = 5;
        chase->CollisionLayers = LayerBit(0);
        chase->Reset();
    }
    // The box is 0.2 thick, so the face toward the target lies 0.1 nearer than z: a wall at -7 is
    // met at -6.9. It spans heights -8 to 12, which the probe, rising to 5, cannot pass over.
    SceneObject* Wall(float z) {
        SceneObject* w = scene->CreateObject("wall");
        w->GetTransform().SetPosition(Vec3(0, 2, z));
        w->AddComponent<BoxCollider>(Vec3(20, 20, 0.2f));
        return w;
    }
    SceneObject* target = nullptr;
};

TEST_F(ChaseCamera, TheNearestWallPullsTheCameraInGradually) {
    Wall(-7);
    SceneObject* near = Wall(-4);
    // The trigger stands nearest of the three and must not count; if it did, the wanted distance
    // would be about 2.1.
    SceneObject* trigger = Wall(-2);
    trigger->GetComponent<BoxCollider>()->SetTrigger(true);
    Frames(1);
    // The probe runs toward (0, 5, -10) from the target: the near wall is hit first.
    float expected = 4.0f * std::sqrt(1 + 0.25f) - 0.1f * std::sqrt(1.25f);
    // The probe rises 5 over 10, so one unit back is 1.118 units along it. The near wall's face at
    // 3.9 gives 3.9 × 1.118 = 4.36.
    EXPECT_NEAR(chase->WantedDistance(), expected, 0.05f);
    // The distance eases at 3 × HeightDamping per second, it does not jump.
    float before = chase->CurrentDistance();
    Frames(1);
    // The step is a fixed amount per frame, a tenth of HeightDamping at 30 frames a second, and
    // not a share of the gap that remains.
    EXPECT_NEAR(before - chase->CurrentDistance(), 3 * chase->HeightDamping * kFrame, 1e-3f);
    near->Destroy();
    Frames(2);
    EXPECT_NEAR(chase->WantedDistance(), 6.9f * std::sqrt(1.25f), 0.05f);
}

// The target keeps yaw 0 throughout, so a turn of the wanted angle can only come from its
// direction of travel. The speed at which that begins lies between 0.8 and 1.0 m/s.
TEST_F(ChaseCamera, CreepingDoesNotTurnTheViewWalkingPaceDoes) {
    target->GetTransform().SetEulerAngles(Vec3(0, 0, 0));
    chase->Reset();
    float before = chase->WantedRotationAngle();
    for (int i = 0; i < 20; ++i) {
        target->GetTransform().Translate(Vec3(0.8f * kFrame, 0, 0), true);  // sideways at 0.8 m/s
        Frames(1);
    }
    EXPECT_FLOAT_EQ(chase->WantedRotationAngle(), before);
    for (int i = 0; i < 20; ++i) {
        target->GetTransform().Translate(Vec3(1.0f * kFrame, 0, 0), true);
        Frames(1);
    }
    EXPECT_GT(chase->WantedRotationAngle(), 5.0f);
}

TEST_F(ChaseCamera, StaysBehindFromTheFirstFrameOfARun) {
    // Facing -Z, the target has its back toward +Z. A camera that started from yaw 0 would stand
    // near z = -10 and need to swing half a circle, for which ten frames, a third of a second,
    // leave little time.
    target->GetTransform().SetEulerAngles(Vec3(0, 180, 0));
    chase->Reset();
    Frames(10);
    Vec3 offset = camera->GetTransform().Position() - target->GetTransform().Position();
    EXPECT_GT(offset.z, 9.0f) << "behind a target facing -Z, not swung toward yaw 0";
}

TEST_F(ChaseCamera, OrbitHoldsThenSwingsBackUnlessLockedInReverse) {
    script->TouchDown(script->Frame(), 0, {640, 360});
    for (int i = 1; i <= 10; ++i) script->TouchMove(script->Frame() + i, 0, {640 + 30.0f * i, 360});
    script->TouchUp(script->Frame() + 11, 0);
    Frames(14);
    float orbited = camera->GetTransform().EulerAngles().y;
    // DeltaAngle gives the signed turn from 0, so a yaw of 359 reads as -1 and fits the small
    // tolerance used below.
    EXPECT_GT(DeltaAngle(0, orbited), 10.0f);
    runtime->StepSeconds(3.0f, kFrame);
    EXPECT_NEAR(DeltaAngle(0, camera->GetTransform().EulerAngles().y), 0, 2.0f) << "back behind after 1.5 s";

    // The same drag and the same wait as above; the lock is the only difference, so it alone
    // accounts for the view staying turned.
    chase->SetLockWhenOrbited(true);
    script->TouchDown(script->Frame(), 0, {640, 360});
    for (int i = 1; i <= 10; ++i) script->TouchMove(script->Frame() + i, 0, {640 + 30.0f * i, 360});
    script->TouchUp(script->Frame() + 11, 0);
    Frames(14);
    runtime->StepSeconds(3.0f, kFrame);
    EXPECT_GT(DeltaAngle(0, camera->GetTransform().EulerAngles().y), 10.0f) << "kept while locked";
}

// ---- top view ----

TEST_F(TemplateBench, TopViewRisesWithSpeed) {
    SceneObject* o = scene->CreateObject("truck");
    auto* truck = o->AddComponent<VehicleInputManager>();
    auto stub = std::make_unique<StubDrivetrain>();
    // The truck takes ownership of the stub, so this plain pointer is kept to set the speed and is
    // valid only while the truck holds that drivetrain.
    StubDrivetrain* d = stub.get();
    truck->SetDrivetrain(std::move(stub));
    camera->Object()->SetParent(o);
    // Placed before Reset, because 20 is the resting height the rise is added to. The rise is
    // ZoomAmount times speed over MaxSpeed, at most 1: 5 of 10 gives 20 + 4 = 24, and 40 stops at
    // 20 + 8 = 28.
    camera->GetTransform().SetLocalPosition(Vec3(0, 20, -5));
    top->MaxSpeed = 10;
    top->ZoomAmount = 8;
    top->MoveAmount = 0;
    top->SetEnabled(true);
    top->Reset();
    d->SetForwardSpeed(5);
    Frames(10);
    EXPECT_NEAR(camera->GetTransform().LocalPosition().y, 24, 1e-3f);
    d->SetForwardSpeed(40);
    Frames(10);
    EXPECT_NEAR(camera->GetTransform().LocalPosition().y, 28, 1e-3f);
}

// ---- cab view ----

class CabView : public TemplateBench {
protected:
    void SetUp() override {
        TemplateBench::SetUp();
        truck = Spawn(3, Vec3(0, 0.8f, 0), 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use truck
        // without checking it.
        ASSERT_TRUE(truck);
        ASSERT_EQ(truck->CameraScript(), freeView);
    }
    // The camera is a child of the truck in this view, so the local yaw leaves out the truck's own
    // turning. It is signed: left is negative.
    float LocalYaw() { return DeltaAngle(0, camera->GetTransform().LocalEulerAngles().y); }
    VehicleInputManager* truck = nullptr;
};

TEST_F(CabView, RestingViewTurnsIntoTheSteering) {
    freeView->AutoRotateBack = true;
    Seconds(2.5f);
    EXPECT_NEAR(LocalYaw(), 0, 0.5f);
    input->steering = -1;
    Seconds(2.0f);
    EXPECT_NEAR(LocalYaw(), -10, 0.5f);
}

TEST_F(CabView, LookingFarLeftGlidesOutOfTheCabAndBack) {
    // Drag left from the middle: 180 degrees per zone width (768 px at 1280).
    Vec2 at{640, 360};
    script->TouchDown(script->Frame(), 0, at);
    for (int i = 1; i <= 20; ++i) script->TouchMove(script->Frame() + i, 0, {at.x - 32.0f * i, at.y});
    // The drag covers 20 × 32 = 640 pixels, and 640 / 768 × 180 = 150 degrees to the left. It ends
    // at x = 0, outside the touch zone, yet still counts because it began inside. The finger stays
    // down for the second drag.
    Frames(22);
    EXPECT_TRUE(freeView->Outside());
    Seconds(1.0f);
    EXPECT_NEAR(freeView->RotH(), -150, 0.1f);
    EXPECT_NEAR(freeView->Sample(), 0.9f, 1e-3f) << "nine tenths of the way out at -150";
    // Dragged on past -160 the view stays fully out.
    for (int i = 1; i <= 5; ++i) script->TouchMove(script->Frame() + i, 0, {at.x - 640 - 32.0f * i, at.y});
    Frames(6);
    Seconds(0.5f);
    // The two drags add up to 800 pixels, or 187.5 degrees, so the view is held at its limit of
    // -160.
    EXPECT_FLOAT_EQ(freeView->RotH(), -160);
    EXPECT_NEAR(freeView->Sample(), 1.0f, 1e-3f);
    SceneObject* outside = truck->DrivingCameras[0]->Child(1);
    EXPECT_LT(glm::length(camera->GetTransform().Position() - outside->GetTransform().Position()), 0.05f);
    // Turning back returns it at 4 per second.
    script->TouchMove(script->Frame(), 0, {at.x - 800 + 700, at.y});
    script->TouchUp(script->Frame() + 1, 0);
    Frames(2);
    // At 4 per second the way from fully out (1) to the seat (0) takes a quarter of a second, so
    // half a second is enough.
    Seconds(0.5f);
    EXPECT_FALSE(freeView->Outside());
    EXPECT_LT(glm::length(camera->GetTransform().LocalPosition() - truck->DrivingCameras[0]->GetTransform().LocalPosition()),
              1e-3f);
}

}  // namespace
}  // namespace driving_test
