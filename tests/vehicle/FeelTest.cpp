// How the trucks drive on flat ground, at 30 fps frames and 0.02 s physics steps. Each rig runs
// one long drive once (full throttle to the top, a steady 80 km/h, full braking) and the tests
// read what it did; the manoeuvres get drives of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TruckRigs.h"

namespace vehicle_test {
namespace {

struct DriveReport {
    float timeTo50 = -1;
    std::vector<int> gearsUp;      // gears engaged while accelerating, in order
    float topSpeed = 0;            // km/h
    float gearingLimit = 0;        // km/h at the maximum rpm in top gear
    int topGearReached = 0;
    int topGear = 0;
    float litresPer100Km = 0;
    float figure = 0;
    float stopDistance = 0;        // from 80 km/h
    int lockedSteps = 0;           // steps in which a wheel stood still while the truck moved
    std::vector<int> gearsDown;    // gears engaged while braking, in order
    int finalGear = 0;
    int firstForward = 0;
    float maxHitchGap = 0;         // trailer's kingpin to the tractor's fifth wheel, m
};

bool AnyWheelLocked(const Rig& rig) {
    for (Wheel* w : rig.driver->Wheels())
        if (w->IsGrounded() && w->AngularVelocity() == 0 && std::abs(rig.driver->ForwardSpeed()) > 3) return true;
    return false;
}

float HitchGap(const Rig& rig) {
    if (!rig.trailer) return 0;
    Vec3 kingpin = rig.trailer->GetTransform().TransformPoint(Vec3(0, 1.2f, 0));
    Vec3 fifthWheel = rig.truck->GetTransform().TransformPoint(Vec3(0, 1.2f, -1.3f));
    return glm::length(kingpin - fifthWheel);
}

void Note(std::vector<int>& gears, int gear) {
    if (gears.empty() || gears.back() != gear) gears.push_back(gear);
}

DriveReport RunDrive(Rig (*build)(Scene&, bool), bool trailer) {
    Drive drive;
    Rig rig = build(*drive.scene, trailer);
    Drivetrain& d = rig.driver->GetDrivetrain();
    DriveReport r;
    r.topGear = d.GearCount() - 1;
    r.firstForward = d.FirstForwardGear();
    r.gearingLimit = d.GearTopSpeed(r.topGear, rig.wheelRadius) * 3.6f;
    r.figure = rig.consumption;
    drive.Run(1, nullptr);  // settle on the springs

    // Full throttle until the speed stops rising.
    rig.driver->command.throttle = 1;
    float lastCheck = 0, lastSpeed = 0;
    drive.Run(120, [&](float t) {
        float v = SpeedKmh(rig);
        if (r.timeTo50 < 0 && v >= 50) r.timeTo50 = t;
        Note(r.gearsUp, d.Gear());
        r.topSpeed = std::max(r.topSpeed, v);
        r.maxHitchGap = std::max(r.maxHitchGap, HitchGap(rig));
        if (t - lastCheck >= 5) {
            bool flat = v - lastSpeed < 0.3f;
            lastCheck = t;
            lastSpeed = v;
            if (flat && v > 40) return false;
        }
        return true;
    });
    r.topGearReached = *std::max_element(r.gearsUp.begin(), r.gearsUp.end());

    // Down to a steady 80 km/h and hold it: fuel over the distance.
    rig.driver->command = VehicleInput();
    rig.driver->command.brake = 0.3f;
    drive.Run(30, [&](float) { return SpeedKmh(rig) > 80; });
    Cruise(drive, rig, 80, 10);
    FuelTank* tank = d.FirstFuelTank();
    tank->ResetConsumed();
    Vec3 start = rig.truck->GetTransform().Position();
    Cruise(drive, rig, 80, 45);
    float metres = glm::length(rig.truck->GetTransform().Position() - start);
    r.litresPer100Km = tank->Consumed() / metres * 100000.0f;

    // Full braking from 80 km/h to a stop.
    rig.driver->command = VehicleInput();
    drive.Run(10, [&](float) { return SpeedKmh(rig) > 80.5f; });
    rig.driver->command.brake = 1;
    start = rig.truck->GetTransform().Position();
    drive.Run(20, [&](float) {
        Note(r.gearsDown, d.Gear());
        if (AnyWheelLocked(rig)) ++r.lockedSteps;
        r.maxHitchGap = std::max(r.maxHitchGap, HitchGap(rig));
        return std::abs(rig.driver->ForwardSpeed()) > 0.05f;
    });
    r.stopDistance = glm::length(rig.truck->GetTransform().Position() - start);
    d.SetAutoReverse(false);  // keep standing on the brake
    drive.Run(3, nullptr);
    Note(r.gearsDown, d.Gear());
    r.finalGear = d.Gear();
    if (std::getenv("HAULAGE_FEEL_REPORT"))
        std::printf("0-50 %.1f s, top %.1f of %.1f km/h, %.1f L/100km (figure %.0f), stop from 80 in %.1f m, "
                    "locked steps %d, hitch gap %.3f m\n",
                    r.timeTo50, r.topSpeed, r.gearingLimit, r.litresPer100Km, r.figure, r.stopDistance, r.lockedSteps,
                    r.maxHitchGap);
    return r;
}

Rig Light(Scene& s, bool) { return BuildLightTruck(s); }

struct RigCase {
    const char* name;
    const char* label;
    Rig (*build)(Scene&, bool);
    bool trailer;
    float fiftyMin, fiftyMax;    // s
    float stopMin, stopMax;      // m from 80 km/h
    float burnMin, burnMax;      // L/100 km at 80 km/h, as multiples of the truck's figure
};

const RigCase kRigs[] = {
    // 25 t on 330 kW: a loaded semi needs the better part of half a minute to 50 km/h, and burns
    // clearly more than the unladen figure.
    {"tractor with loaded trailer", "Heavy", BuildHeavyRig, true, 12, 30, 30, 60, 1.25f, 2.0f},
    // The figures are for the unladen truck.
    {"tractor alone", "Tractor", BuildHeavyRig, false, 6, 16, 20, 45, 0.88f, 1.12f},
    {"light truck", "Light", Light, false, 5, 11, 24, 42, 0.88f, 1.12f},
};

const DriveReport& ReportFor(const RigCase& c) {
    static std::map<std::string, DriveReport> reports;
    auto it = reports.find(c.name);
    if (it == reports.end()) it = reports.emplace(c.name, RunDrive(c.build, c.trailer)).first;
    return it->second;
}

class FeelTest : public ::testing::TestWithParam<RigCase> {};

TEST_P(FeelTest, ReachesFiftyInABelievableTime) {
    const DriveReport& r = ReportFor(GetParam());
    EXPECT_GE(r.timeTo50, GetParam().fiftyMin);
    EXPECT_LE(r.timeTo50, GetParam().fiftyMax);
}

TEST_P(FeelTest, TopsOutAtItsGearingLimit) {
    const DriveReport& r = ReportFor(GetParam());
    EXPECT_EQ(r.topGearReached, r.topGear);
    EXPECT_NEAR(r.topSpeed, r.gearingLimit, r.gearingLimit * 0.04f);
    EXPECT_LE(r.topSpeed, r.gearingLimit * 1.01f);
}

TEST_P(FeelTest, ShiftsUpThroughTheGearsAndDownWhenSlowing) {
    const DriveReport& r = ReportFor(GetParam());
    // Up one gear at a time from first to top, never back while the throttle is down.
    ASSERT_FALSE(r.gearsUp.empty());
    EXPECT_EQ(r.gearsUp.front(), r.firstForward);
    EXPECT_TRUE(std::is_sorted(r.gearsUp.begin(), r.gearsUp.end()));
    EXPECT_GE(static_cast<int>(r.gearsUp.size()), r.topGear - r.firstForward + 1 - 1);
    // Down while braking, ending in first.
    EXPECT_GE(r.gearsDown.size(), 3u);
    EXPECT_TRUE(std::is_sorted(r.gearsDown.rbegin(), r.gearsDown.rend()));
    EXPECT_EQ(r.finalGear, r.firstForward);
}

TEST_P(FeelTest, StopsFromEightyWithoutLockingAWheel) {
    const DriveReport& r = ReportFor(GetParam());
    EXPECT_GE(r.stopDistance, GetParam().stopMin);
    EXPECT_LE(r.stopDistance, GetParam().stopMax);
    EXPECT_EQ(r.lockedSteps, 0);
}

TEST_P(FeelTest, BurnsItsLoadsShareAtASteadyEighty) {
    const DriveReport& r = ReportFor(GetParam());
    EXPECT_GE(r.litresPer100Km, r.figure * GetParam().burnMin);
    EXPECT_LE(r.litresPer100Km, r.figure * GetParam().burnMax);
}

INSTANTIATE_TEST_SUITE_P(Rigs, FeelTest, ::testing::ValuesIn(kRigs),
                         [](const ::testing::TestParamInfo<RigCase>& i) { return std::string(i.param.label); });

TEST(TrailerFeel, TheTrailerStaysHitchedThroughTheWholeDrive) {
    const DriveReport& r = ReportFor(kRigs[0]);
    ASSERT_TRUE(kRigs[0].trailer);
    EXPECT_LT(r.maxHitchGap, 0.05f);
}

}  // namespace
}  // namespace vehicle_test
