// Lane changes, tight turns, reversing and the driver aids, each in a drive of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TruckRigs.h"

namespace vehicle_test {
namespace {

// Degrees between the object's up axis and the vertical. The y of a unit up vector is the cosine
// of that angle; the clamp keeps a rounding error just above 1 from making acos return NaN.
float Tilt(SceneObject* o) {
    return std::acos(std::clamp(o->GetTransform().Up().y, -1.0f, 1.0f)) * kRadToDeg;
}

// Zero means facing the world's forward axis, the way the rigs start out, so the straight-line
// tests can read it as drift.
float Heading(SceneObject* o) { return SignedAngle(kVecForward, o->GetTransform().Forward(), kVecUp); }

// Both points mark the same spot on a hitched rig, so their distance shows how far the joint has
// given way. The rig must have a trailer; tests that also run the light truck check for one first.
float HitchGap(const Rig& rig) {
    Vec3 kingpin = rig.trailer->GetTransform().TransformPoint(Vec3(0, 1.2f, 0));
    Vec3 fifthWheel = rig.truck->GetTransform().TransformPoint(Vec3(0, 1.2f, -1.3f));
    return glm::length(kingpin - fifthWheel);
}

// Returns the rig after a second of standing, so that settling on the springs does not disturb the
// measurements.
Rig Build(Drive& drive, bool heavy) {
    Rig rig = heavy ? BuildHeavyRig(*drive.scene) : BuildLightTruck(*drive.scene);
    drive.Run(1, nullptr);
    return rig;
}

// The parameter picks the rig: true for the heavy one with its trailer, false for the light truck.
class ManoeuvreTest : public ::testing::TestWithParam<bool> {};

// A lane change at 60 km/h: one sine of steering over 3 s, gentle and then hard.
TEST_P(ManoeuvreTest, ALaneChangeAtSixtyDoesNotRollTheTruck) {
    struct Case {
        float amplitude;
        float minShift, maxShift;  // metres sideways
    };
    for (Case c : {Case{0.12f, 2.5f, 6.5f}, Case{0.3f, 6.0f, 14.0f}}) {
        SCOPED_TRACE(c.amplitude);
        Drive drive;
        Rig rig = Build(drive, GetParam());
        // The result is the time taken, so anything below the limit passed as the last argument
        // means the speed was reached.
        ASSERT_LT(AccelerateTo(drive, rig, 60, 60), 60);
        Cruise(drive, rig, 60, 3);
        float x0 = rig.truck->GetTransform().Position().x;
        float tilt = 0, trailerTilt = 0, gap = 0;
        drive.Run(6, [&](float t) {
            // The sine peaks one way at 0.75 s, crosses zero at 1.5 s and peaks the other way at
            // 2.25 s. The second half undoes the turn of the first, leaving a sideways shift with
            // the heading nearly as before. The last 3 s run straight so that any sway shows.
            rig.driver->command.steering = t < 3 ? c.amplitude * std::sin(2 * kPi * t / 3) : 0;
            rig.driver->command.throttle = 0.5f;
            tilt = std::max(tilt, Tilt(rig.truck));
            if (rig.trailer) {
                trailerTilt = std::max(trailerTilt, Tilt(rig.trailer));
                gap = std::max(gap, HitchGap(rig));
            }
            return true;
        });
        float shift = rig.truck->GetTransform().Position().x - x0;
        EXPECT_GE(shift, c.minShift);
        EXPECT_LE(shift, c.maxShift);
        EXPECT_LT(tilt, 8.0f);
        EXPECT_LT(trailerTilt, 8.0f);
        EXPECT_LT(std::abs(Heading(rig.truck)), 5.0f);
        EXPECT_GT(SpeedKmh(rig), 45.0f);
        EXPECT_LT(gap, 0.05f);
    }
}

// Reversing by asking for the reverse gear (as the manual boxes do), and by standing on the brake
// with auto-reverse (the automatic box).
TEST_P(ManoeuvreTest, ReversesOnRequestAndWithAutoReverse) {
    for (bool autoReverse : {false, true}) {
        SCOPED_TRACE(autoReverse ? "auto-reverse" : "reverse gear asked for");
        Drive drive;
        Rig rig = Build(drive, GetParam());
        Drivetrain& d = rig.driver->GetDrivetrain();
        d.SetAutoReverse(autoReverse);
        float z0 = rig.truck->GetTransform().Position().z;
        float gap = 0;
        if (autoReverse) {
            // The brake stays down for the whole run: once in reverse, the same pedal drives the
            // truck backwards, with no throttle given.
            rig.driver->command.brake = 0.6f;  // held at a standstill: the box goes to reverse
        } else {
            // The gear gets a second to engage before the throttle opens, and the request is then
            // withdrawn so that it is not repeated every frame.
            rig.driver->command.targetGear = d.FirstReverseGear();
            drive.Run(1, nullptr);
            rig.driver->command.targetGear = -1;
            rig.driver->command.throttle = 0.6f;
        }
        drive.Run(8, [&](float) {
            if (rig.trailer) gap = std::max(gap, HitchGap(rig));
            return true;
        });
        EXPECT_EQ(d.Gear(), d.FirstReverseGear());
        EXPECT_LT(rig.driver->ForwardSpeed(), -1.0f);
        EXPECT_LT(rig.truck->GetTransform().Position().z - z0, -3.0f);
        EXPECT_LT(std::abs(Heading(rig.truck)), 3.0f);
        if (rig.trailer) {
            EXPECT_LT(gap, 0.05f);
        }
    }
}

// Full braking from 80 km/h with the anti-lock off locks wheels that it keeps turning when on.
TEST_P(ManoeuvreTest, AntiLockKeepsTheWheelsTurning) {
    for (bool antiLock : {true, false}) {
        SCOPED_TRACE(antiLock ? "anti-lock" : "none");
        Drive drive;
        Rig rig = Build(drive, GetParam());
        rig.driver->Aids().antiLock = antiLock;
        ASSERT_LT(AccelerateTo(drive, rig, 80, 80), 80);
        rig.driver->command = VehicleInput();
        rig.driver->command.brake = 1;
        // Counts each locked wheel at each callback, so four wheels locked over six callbacks make
        // 24. Below 3 m/s nothing is counted, since wheels come to rest anyway as the truck stops.
        int locked = 0;
        drive.Run(15, [&](float) {
            for (Wheel* w : rig.driver->Wheels())
                if (w->IsLocked() && rig.driver->ForwardSpeed() > 3) ++locked;
            return rig.driver->ForwardSpeed() > 0.1f;
        });
        if (antiLock) {
            EXPECT_EQ(locked, 0);
        } else {
            EXPECT_GT(locked, 20);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rigs, ManoeuvreTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "Heavy" : "Light"); });

TEST(Manoeuvre, TheTrailerJointHoldsThroughFullLockTurns) {
    Drive drive;
    Rig rig = Build(drive, true);
    ASSERT_LT(AccelerateTo(drive, rig, 20, 30), 30);
    float gap = 0, articulation = 0, tilt = 0;
    // The second turn starts straight from the first, so the rig swings from full lock one way to
    // full lock the other, the harshest moment for the joint.
    for (float steer : {1.0f, -1.0f}) {
        rig.driver->command.steering = steer;
        drive.Run(12, [&](float) {
            rig.driver->command.throttle = SpeedKmh(rig) < 20 ? 0.5f : 0.1f;
            gap = std::max(gap, HitchGap(rig));
            // DeltaAngle takes the short way round. Over long turns the headings pass 180 degrees,
            // where 179 and -179 are 2 apart, not 358.
            articulation = std::max(articulation, std::abs(DeltaAngle(Heading(rig.truck), Heading(rig.trailer))));
            tilt = std::max({tilt, Tilt(rig.truck), Tilt(rig.trailer)});
            return true;
        });
    }
    EXPECT_LT(gap, 0.05f);
    EXPECT_GT(articulation, 20.0f);  // the trailer swings behind, it is not dragged straight
    EXPECT_LT(tilt, 8.0f);
    EXPECT_GT(SpeedKmh(rig), 10.0f);
}

TEST(Manoeuvre, TractionControlCutsWheelspinOnASlipperyRoad) {
    // Index 0 is the run without the aid and index 1 the run with it. Each entry is a sum until it
    // is divided by the number of samples.
    float meanSlip[2] = {0, 0};
    for (int tc = 0; tc < 2; ++tc) {
        Drive drive;
        Rig rig = Build(drive, false);
        for (Wheel* w : rig.driver->Wheels()) w->SetGrip(0.3f);
        rig.driver->Aids().tractionControl = tc == 1;
        rig.driver->command.throttle = 1;
        int n = 0;
        drive.Run(4, [&](float) {
            for (Wheel* w : rig.driver->Wheels())
                if (w->IsDriven()) {
                    // Only slip from spinning too fast counts; negative slip is taken as zero so
                    // that it cannot cancel wheelspin in the mean.
                    meanSlip[tc] += std::max(0.0f, w->SlipRatio());
                    ++n;
                }
            return true;
        });
        meanSlip[tc] /= static_cast<float>(n);
    }
    EXPECT_GT(meanSlip[0], 0.3f);
    EXPECT_LT(meanSlip[1], meanSlip[0] * 0.5f);
}

TEST(Manoeuvre, StabilityControlBrakesASingleWheelAgainstASpin) {
    float yawAfter[2] = {0, 0};
    int braking[2] = {0, 0};
    for (int esc = 0; esc < 2; ++esc) {
        Drive drive;
        Rig rig = Build(drive, false);
        rig.driver->Aids().stabilityControl = esc == 1;
        // Steering assist is off in both runs, which leaves stability control as the one setting
        // that differs.
        rig.driver->Aids().steeringAssist = false;
        ASSERT_LT(AccelerateTo(drive, rig, 70, 40), 40);
        // With the pedals released, any brake torque seen below comes from the aid and not from
        // the driver.
        rig.driver->command = VehicleInput();
        // A kick about the vertical with the wheel straight: the truck starts to spin.
        rig.body->SetAngularVelocity(rig.truck->GetTransform().Up() * 0.8f);
        drive.Run(0.6f, [&](float) {
            for (Wheel* w : rig.driver->Wheels())
                if (w->BrakeTorque() > 0) ++braking[esc];
            return true;
        });
        // Only the part of the spin about the truck's own up axis counts, so roll and pitch stay
        // out of it.
        yawAfter[esc] = std::abs(glm::dot(rig.body->AngularVelocity(), rig.truck->GetTransform().Up()));
    }
    EXPECT_EQ(braking[0], 0);
    EXPECT_GT(braking[1], 0);
    EXPECT_LT(yawAfter[1], yawAfter[0]);
}

TEST(Manoeuvre, SteeringAssistGivesLessLockAtSpeed) {
    Drive drive;
    Rig rig = Build(drive, false);
    const float lock = rig.driver->FrontAxle()->maxSteerAngle;
    // Takes the largest angle of any wheel, whichever side it turns to.
    auto frontAngle = [&] {
        float a = 0;
        for (Wheel* w : rig.driver->Wheels()) a = std::max(a, std::abs(w->SteerAngle()));
        return a;
    };
    rig.driver->command.steering = 1;
    drive.Run(1, nullptr);
    EXPECT_GE(frontAngle(), lock * 0.95f);  // standing: full lock (the inner wheel a little more)
    rig.driver->command.steering = 0;
    ASSERT_LT(AccelerateTo(drive, rig, 90, 40), 40);
    rig.driver->command.steering = 1;
    drive.Run(0.1f, nullptr);  // the wheel at full lock, before the truck turns much
    drive.Run(0.7f, nullptr);
    EXPECT_LT(frontAngle(), lock * 0.6f);
    // The assist reduces the lock but must leave enough of it to steer with.
    EXPECT_GT(frontAngle(), lock * 0.2f);
}

// Pulling the loaded rig away in ninth gear of twelve keeps the clutch slipping for seconds.
TEST(Manoeuvre, PullingAwayInAHighGearBurnsTheClutch) {
    // First gear is the control: the same start must not burn the clutch there, while offset 8
    // gives the ninth gear.
    for (int offset : {0, 8}) {
        SCOPED_TRACE(offset);
        Drive drive;
        Rig rig = Build(drive, true);
        Drivetrain& d = rig.driver->GetDrivetrain();
        // The automatic box could shift down and spare the clutch, so the chosen gear is kept by
        // hand.
        d.SetAutomatic(false);
        d.SetGearImmediate(d.FirstForwardGear() + offset);
        rig.driver->command.throttle = 1;
        bool burnt = false;
        drive.Run(8, [&](float) {
            // Remembers a burn seen at any moment, since the clutch may have closed again by the
            // end of the run.
            burnt = burnt || d.IsClutchBurning();
            return true;
        });
        EXPECT_EQ(burnt, offset > 0);
        EXPECT_GT(rig.driver->ForwardSpeed(), 0.5f);
    }
}

}  // namespace
}  // namespace vehicle_test
