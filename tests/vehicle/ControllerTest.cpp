// The controller's contract with the game: the input hook, gear requests, the wheel list a
// trailer extends, switching parts off, and running with no body at all (the garage).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TruckRigs.h"
#include "platform/core/FrameTime.h"
#include "platform/vehicle/StubDrivetrain.h"
#include "platform/vehicle/SteeringWheel.h"

namespace vehicle_test {
namespace {

// The hook's answer is taken once a frame and kept between frames, so the physics steps in a frame
// all act on the same clamped command.
TEST(Controller, TheHookRunsOncePerFrameAndItsAnswerIsHeldAndClamped) {
    Drive drive;
    Rig rig = BuildLightTruck(*drive.scene);
    drive.Run(0.5f, nullptr);
    rig.driver->hookCalls = 0;
    // Every physics step of 30 frames sees the answer of the frame before it.
    struct Counter : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto* counter = rig.truck->AddComponent<Counter>();
    // One frame goes by with the counter attached before both counts are zeroed, so the totals
    // cover just the 30 frames that follow.
    drive.runtime.Step(1.0f / 30);
    counter->steps = 0;
    rig.driver->hookCalls = 0;
    // All three values lie out of range on purpose: throttle and brake are held to 0..1 and
    // steering to -1..1, so 7 becomes 1, -3 becomes -1 and a brake of -1 becomes 0.
    rig.driver->command.throttle = 7;
    rig.driver->command.steering = -3;
    rig.driver->command.brake = -1;
    drive.runtime.StepFrames(30, 1.0f / 30);
    EXPECT_EQ(rig.driver->hookCalls, 30);
    // 30 frames of 1/30 s make 1 s, which is 50 physics steps of 0.02 s. The two rates do not
    // divide evenly, so one step may fall on either side of the count.
    EXPECT_NEAR(counter->steps, 50, 1);
    EXPECT_FLOAT_EQ(rig.driver->HeldInput().throttle, 1);
    EXPECT_FLOAT_EQ(rig.driver->HeldInput().steering, -1);
    EXPECT_FLOAT_EQ(rig.driver->HeldInput().brake, 0);
    EXPECT_LE(rig.driver->AppliedThrottle(), 1.0f);
    EXPECT_FLOAT_EQ(rig.driver->RawSteering(), -1);
}

TEST(Controller, ATargetGearStartsAShiftUnlessOneIsUnderWay) {
    Drive drive;
    Rig rig = BuildLightTruck(*drive.scene);
    Drivetrain& d = rig.driver->GetDrivetrain();
    // With the automatic box on, it could choose gears of its own and hide what the request did.
    d.SetAutomatic(false);
    drive.Run(0.5f, nullptr);
    rig.driver->command.targetGear = d.FirstForwardGear() + 2;
    drive.Run(1.0f / 30, nullptr);
    EXPECT_TRUE(d.IsShifting());
    EXPECT_EQ(d.TargetGear(), d.FirstForwardGear() + 2);
    // Asked for another gear mid-shift: ignored.
    rig.driver->command.targetGear = d.FirstReverseGear();
    drive.Run(2.0f / 30, nullptr);
    EXPECT_EQ(d.TargetGear(), d.FirstForwardGear() + 2);
    // The reverse request must be withdrawn before the shift ends. The command is read every
    // frame, so a standing request would start a new shift as soon as the box was free.
    rig.driver->command.targetGear = -1;  // keep whatever gear there is
    drive.Run(0.5f, nullptr);
    EXPECT_FALSE(d.IsShifting());
    EXPECT_EQ(d.Gear(), d.FirstForwardGear() + 2);
}

TEST(Controller, ATrailerExtendsTheWheelListAndParksItsWheelsWhenLeft) {
    Drive drive;
    Rig rig = BuildHeavyRig(*drive.scene);
    // Both lists are copied, so they still hold the hitched state when the controller's list
    // shrinks later on.
    std::vector<Wheel*> own = rig.truck->GetComponent<AxleSet>()->Wheels();
    std::vector<Wheel*> trailerWheels = rig.trailerAxles->Wheels();
    // This has to stop the test on failure: std::equal below reads own.size() entries from the
    // controller's list and would run past the end of a shorter one.
    ASSERT_EQ(rig.driver->Wheels().size(), own.size() + trailerWheels.size());
    EXPECT_TRUE(std::equal(own.begin(), own.end(), rig.driver->Wheels().begin()));
    for (Wheel* w : trailerWheels) EXPECT_EQ(w->Owner(), rig.driver);

    // Unhitched and left standing: the trailer's own set carries it on braked wheels.
    rig.driver->ResetWheels();
    // Giving the wheels back does not undo the hitch. The joint's motions are freed and its body
    // let go as well, or the truck would drag the trailer along.
    rig.joint->SetLinearMotions(AxisMotion::Free);
    rig.joint->SetConnectedBody(nullptr);
    rig.stand->SetEnabled(true);
    EXPECT_EQ(rig.driver->Wheels(), own);
    for (Wheel* w : trailerWheels) EXPECT_EQ(w->Owner(), nullptr);
    rig.driver->command.throttle = 0.5f;
    drive.Run(6, nullptr);
    EXPECT_GT(rig.truck->GetTransform().Position().z, 10.0f);
    Vec3 trailerPos = rig.trailer->GetTransform().Position();
    EXPECT_LT(std::abs(trailerPos.z), 0.5f);
    // A trailer hanging or lying on its frame could also stay in place, so each wheel must be seen
    // to carry load.
    for (Wheel* w : trailerWheels) EXPECT_GT(w->SuspensionForce(), 10000.0f);
    EXPECT_LT(glm::length(rig.trailerBody->Velocity()), 0.2f);
}

TEST(Controller, SwitchedOffPartsStopActing) {
    struct Case {
        const char* what;
        // Pointer to the setter that switches one part off; null leaves everything on, as the
        // baseline.
        void (VehicleController::*off)(bool);
        bool moves, burns, standsOnWheels;
    };
    const Case cases[] = {
        {"all on", nullptr, true, true, true},
        {"drivetrain off", &VehicleController::SetDrivetrainEnabled, false, false, true},
        {"axles off", &VehicleController::SetAxlesEnabled, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drive drive;
        Rig rig = BuildLightTruck(*drive.scene);
        if (c.off) (rig.driver->*c.off)(false);
        FuelTank* tank = rig.driver->GetDrivetrain().FirstFuelTank();
        rig.driver->command.throttle = 1;
        drive.Run(3, nullptr);
        // Each check compares a measured yes or no with the table, so a part that goes on acting
        // fails just like one that stops wrongly. With the axles off the engine still burns fuel,
        // but nothing reaches the ground.
        EXPECT_EQ(rig.driver->ForwardSpeed() > 2, c.moves);
        EXPECT_EQ(tank->Consumed() > 0, c.burns);
        EXPECT_EQ(rig.driver->Wheels()[0]->IsGrounded(), c.standsOnWheels);
    }
}

TEST(Controller, WorksWithoutABodyAsInTheGarage) {
    Drive drive;
    SceneObject* shown = drive.scene->CreateObject("garage truck");
    auto* axles = shown->AddComponent<AxleSet>();
    SceneObject* wheelObject = shown->CreateChild("wheel");
    Axle a;
    a.left = wheelObject->AddComponent<Wheel>();
    axles->AddAxle(a);
    auto* driver = shown->AddComponent<ScriptedDriver>();
    driver->command.throttle = 1;
    Drivetrain& d = driver->GetDrivetrain();
    // The zero at index 1 is neutral, with one reverse gear before it and three forward gears
    // after it.
    EXPECT_TRUE(d.SetGearRatios({-4, 0, 4, 2, 1}));
    d.AddFuelTank(60, 30).SetLevel(20);
    drive.Run(1, nullptr);
    // The hook is asked at the frame rate even with no body: 1 s at 30 fps gives 30 calls.
    EXPECT_EQ(driver->hookCalls, 30);
    EXPECT_FLOAT_EQ(d.FirstFuelTank()->Level(), 20);  // nothing burns in a showroom
    EXPECT_EQ(driver->ForwardSpeed(), 0);
    driver->SetEnabled(false);
    drive.Run(0.2f, nullptr);
    // The 0.2 s just run would have added six calls, so an unchanged count shows that a disabled
    // controller no longer asks.
    EXPECT_EQ(driver->hookCalls, 30);
}

TEST(Controller, AStubDrivetrainStandsInForGameLogic) {
    Drive drive;
    Rig rig = BuildLightTruck(*drive.scene);
    auto stub = std::make_unique<StubDrivetrain>();
    // The controller takes ownership below; this plain pointer is good only as long as the
    // controller keeps the stub.
    StubDrivetrain* s = stub.get();
    s->AddFuelTank(50, 50);
    s->SetMomentaryConsumption(0.1f);
    s->SetForwardSpeed(12);
    rig.driver->SetDrivetrain(std::move(stub));
    rig.driver->command.throttle = 1;
    drive.Run(2, nullptr);
    EXPECT_FLOAT_EQ(rig.driver->GetDrivetrain().AbsForwardSpeed(), 12);
    // 0.1 L/s over 2 s is 0.2 L. The controller drives the burn, while the stub only supplies the
    // rate.
    EXPECT_NEAR(s->FirstFuelTank()->Consumed(), 0.2f, 0.01f);
    EXPECT_LT(rig.driver->ForwardSpeed(), 0.5f);  // no engine: the body does not move
    rig.driver->command.targetGear = s->FirstForwardGear() + 1;
    drive.Run(1, nullptr);
    // Gear requests reach the stub by the same route, and its shift runs to the end within the
    // second.
    EXPECT_EQ(s->Gear(), s->FirstForwardGear() + 1);
}

TEST(Controller, TheSteeringWheelTurnsWithTheSteering) {
    Drive drive;
    Rig rig = BuildLightTruck(*drive.scene);
    SceneObject* cabWheel = rig.truck->CreateChild("steering wheel");
    auto* sw = cabWheel->AddComponent<SteeringWheel>();
    sw->SetLockAngle(450);
    rig.driver->BindSteeringWheel(sw);
    rig.driver->command.steering = 1;
    drive.Run(2, nullptr);
    EXPECT_NEAR(sw->Angle(), -450, 1);
    // A rotation cannot show whole turns, so this alone would also pass at 90 degrees of lock; the
    // Angle() check above covers the full turn.
    EXPECT_NEAR(QuatAngle(cabWheel->GetTransform().LocalRotation(), Quat(1, 0, 0, 0)), 90, 1);  // 450 = 360 + 90
}

}  // namespace
}  // namespace vehicle_test

namespace vehicle_test {
namespace {

// Wheels that feel the ground with a swept sphere stand and drive like the ray-cast ones.
TEST(Controller, SphereCastWheelsStandAndDriveLikeRayWheels) {
    // Index 0 holds the ray-cast run and index 1 the swept sphere.
    float height[2], speed[2];
    for (int mode = 0; mode < 2; ++mode) {
        Drive drive;
        Rig rig = BuildLightTruck(*drive.scene);
        for (Wheel* w : rig.driver->Wheels())
            w->SetContactMode(mode ? Wheel::ContactMode::SphereCast : Wheel::ContactMode::Ray);
        drive.Run(2, nullptr);
        // The ride height is read before the throttle opens, while the truck stands settled on its
        // springs.
        height[mode] = rig.truck->GetTransform().Position().y;
        rig.driver->command.throttle = 1;
        drive.Run(3, nullptr);
        speed[mode] = SpeedKmh(rig);
    }
    EXPECT_NEAR(height[1], height[0], 0.02f);
    EXPECT_NEAR(speed[1], speed[0], speed[0] * 0.15f);
    // Two trucks that both failed to move would agree with each other, so the speed also needs a
    // floor of its own.
    EXPECT_GT(speed[1], 15.0f);
}

}  // namespace
}  // namespace vehicle_test
