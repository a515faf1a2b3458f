/*
 * Checks gear numbering, shift timing, engine figures and clamping on bare drivetrains, with no
 * scene, body or wheels. A gear is an index into the ratio list, so its meaning depends on where
 * the zero ratio stands. Time moves only when a test calls Steps, which advances 0.02 s per step,
 * so durations turn into step counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"
#include "platform/vehicle/EngineDrivetrain.h"
#include "platform/vehicle/StubDrivetrain.h"

namespace vehicle_test {
namespace {

using namespace platform;

// Steps the shift clock of a drivetrain by whole physics steps.
void Steps(Drivetrain& d, int n) {
    for (int i = 0; i < n; ++i) d.BeginStep(DrivetrainStepInput(), 0.02f);
}

TEST(Drivetrain, GearIndicesFollowTheRatioList) {
    StubDrivetrain d;
    // The zero at index 2 is neutral. The first reverse gear is the one next to it, index 1, and
    // the four ratios after it are the forward gears.
    ASSERT_TRUE(d.SetGearRatios({-5.0f, -3.0f, 0, 4.0f, 2.5f, 1.5f, 1.0f}));
    EXPECT_EQ(d.NeutralGear(), 2);
    EXPECT_EQ(d.FirstReverseGear(), 1);
    EXPECT_EQ(d.FirstForwardGear(), 3);
    EXPECT_EQ(d.ForwardGearCount(), 4);
    EXPECT_TRUE(d.IsReverseGear(0));
    EXPECT_FALSE(d.IsForwardGear(2));
    EXPECT_TRUE(d.IsForwardGear(6));
    d.SetFinalDrive(4);
    d.SetGearImmediate(3);
    EXPECT_FLOAT_EQ(d.TotalRatio(), 16.0f);
}

TEST(Drivetrain, BadRatioListsAreRefusedAndTheOldOnesKept) {
    StubDrivetrain d;
    ASSERT_TRUE(d.SetGearRatios({-4.0f, 0, 3.0f, 2.0f}));
    LogCapture log;
    // The echo switch is static and outlives this test, so it is turned back on after the loop.
    Log::SetEchoToStderr(false);
    // In order: no ratios, no neutral, two neutrals, a reverse ratio after neutral, one after the
    // forward gears, and no forward gear.
    for (const std::vector<float>& bad : std::vector<std::vector<float>>{
             {}, {3.0f, 2.0f}, {-4.0f, 0, 0, 3.0f}, {0, -4.0f, 3.0f}, {-4.0f, 0, 3.0f, -1.0f}, {-4.0f, 0}})
        EXPECT_FALSE(d.SetGearRatios(bad));
    Log::SetEchoToStderr(true);
    EXPECT_EQ(d.GearCount(), 4);
    EXPECT_EQ(log.Count("Gear ratios refused"), 6);
}

TEST(Drivetrain, AShiftTakesItsTimeAndEngagesAtTheEnd) {
    StubDrivetrain d;
    d.SetShiftTime(0.5f);
    d.SetGearImmediate(d.FirstForwardGear());
    d.ShiftTo(4);
    EXPECT_TRUE(d.IsShifting());
    EXPECT_EQ(d.Gear(), 2);
    EXPECT_EQ(d.TargetGear(), 4);
    // 24 steps make 0.48 s, just short of the shift time; the 25th reaches 0.5 s and engages the
    // gear. Until then Gear() still gives the old one.
    Steps(d, 24);
    EXPECT_TRUE(d.IsShifting());
    Steps(d, 1);
    EXPECT_FALSE(d.IsShifting());
    EXPECT_EQ(d.Gear(), 4);
    d.ShiftTo(99);  // no such gear
    EXPECT_FALSE(d.IsShifting());
    d.ShiftTo(d.NeutralGear());  // slipping into neutral is at once
    EXPECT_EQ(d.Gear(), d.NeutralGear());
}

TEST(Drivetrain, TheSequentialShifterTakesEveryGearOnTheWay) {
    StubDrivetrain d;
    d.SetShiftTime(0.1f);
    d.SetSequentialShifter(true);
    d.SetGearImmediate(d.FirstReverseGear());
    d.ShiftTo(5);
    // The list starts at 1, not at reverse, because ShiftTo has already slipped into neutral.
    std::vector<int> seen{d.Gear()};
    // Four shifts of 0.1 s take about 20 steps, so 40 leave room, and looking after every step
    // misses no gear.
    for (int i = 0; i < 40; ++i) {
        Steps(d, 1);
        if (seen.back() != d.Gear()) seen.push_back(d.Gear());
    }
    // Neutral passes at once; each gear after it takes the shift time.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Drivetrain, GearGrindingDropsByItselfAndTheCurveSetsTheEngine) {
    EngineDrivetrain d;
    d.SetGearGrinding(true);
    Steps(d, 10);
    EXPECT_TRUE(d.IsGearGrinding());
    Steps(d, 20);
    EXPECT_FALSE(d.IsGearGrinding());
    // The points are out of order on purpose: idle is the lowest rpm and the maximum the highest,
    // wherever they stand in the list.
    d.SetTorqueCurve({{2000, 400}, {1000, 300}, {3000, 300}});
    EXPECT_FLOAT_EQ(d.IdleRpm(), 1000);
    EXPECT_FLOAT_EQ(d.MaxRpm(), 3000);
    EXPECT_FLOAT_EQ(d.MaxTorque(), 400);
    // 300 N m at 3000 rpm is the most power on this curve: 94.2 kW.
    EXPECT_NEAR(d.MaxPower(), 300 * 3000 * 2 * 3.14159265f / 60, 1.0f);
    d.SetTorqueCurve({{2000, 400}, {1000, 300}, {3000, 300}}, 2.0f);
    EXPECT_FLOAT_EQ(d.MaxTorque(), 800);
    d.SetTotalMass(-10);
    EXPECT_FLOAT_EQ(d.TotalMass(), 0);
    d.SetTotalMass(14000);
    EXPECT_FLOAT_EQ(d.TotalMass(), 14000);
}

TEST(Drivetrain, TheStubReportsWhatItIsTold) {
    StubDrivetrain d;
    d.SetForwardSpeed(-3.5f);
    d.SetRpm(1800);
    EXPECT_FLOAT_EQ(d.AbsForwardSpeed(), 3.5f);
    EXPECT_FLOAT_EQ(d.Rpm(), 1800);
    d.SetClutchBurning(true);
    EXPECT_TRUE(d.IsClutchBurning());
    EXPECT_EQ(d.Couple(10, 0.01f).torque, 0.0f);
}

}  // namespace
}  // namespace vehicle_test
