/*
 * Checks a single tank's clamping, hook and consumed total, then how a drivetrain draws on two
 * tanks together. A burn returns what was really taken, which may be less than was asked for, and
 * the engine depends on fuel being left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/vehicle/StubDrivetrain.h"

namespace vehicle_test {
namespace {

using namespace platform;

TEST(FuelTank, LevelIsClampedAndOnlyInRangeValuesReachTheHook) {
    struct Case {
        float set;
        float stored;
        bool told;
    };
    const Case cases[] = {{30, 30, true}, {0, 0, true}, {80, 80, true}, {-5, 0, false}, {120, 80, false}};
    for (const Case& c : cases) {
        FuelTank tank(80, 40);
        std::vector<float> told;
        tank.SetLevelHook([&](float level) { told.push_back(level); });
        tank.SetLevel(c.set);
        EXPECT_FLOAT_EQ(tank.Level(), c.stored) << c.set;
        // A clamped value is stored without telling the hook: -5 becomes 0 and 120 becomes 80 in
        // silence, while exactly 0 and 80 count as in range.
        EXPECT_EQ(told, c.told ? std::vector<float>{c.stored} : std::vector<float>{}) << c.set;
    }
}

TEST(FuelTank, BurningCountsTheConsumedTotalUntilReset) {
    FuelTank tank(50, 1);
    std::vector<float> told;
    tank.SetLevelHook([&](float level) { told.push_back(level); });
    EXPECT_FLOAT_EQ(tank.Burn(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(tank.Burn(5), 0.75f);  // only what is left
    EXPECT_TRUE(tank.IsEmpty());
    EXPECT_FLOAT_EQ(tank.Consumed(), 1.0f);
    EXPECT_EQ(told, (std::vector<float>{0.75f, 0.0f}));
    tank.ResetConsumed();
    EXPECT_FLOAT_EQ(tank.Consumed(), 0.0f);
    tank.SetCapacity(-3);
    EXPECT_FLOAT_EQ(tank.Capacity(), 0.0f);
}

TEST(FuelTank, ADrivetrainSharesTheBurnAndStopsWhenDry) {
    StubDrivetrain d;
    FuelTank& a = d.AddFuelTank(100, 10);
    FuelTank& b = d.AddFuelTank(100, 1);
    d.SetMomentaryConsumption(0.5f);  // L/s
    // 0.5 L/s for 2 s is 1 L, shared equally, so each tank gives 0.5 L.
    EXPECT_FLOAT_EQ(d.BurnFuel(2), 1.0f);
    EXPECT_FLOAT_EQ(a.Level(), 9.5f);
    EXPECT_FLOAT_EQ(b.Level(), 0.5f);
    // b runs dry: what it cannot give comes from a.
    EXPECT_FLOAT_EQ(d.BurnFuel(4), 2.0f);
    // Of the 2 L asked for, each share is 1 L. Tank b has just 0.5 L, so a gives 1.5 L and falls
    // from 9.5 to 8.
    EXPECT_FLOAT_EQ(b.Level(), 0.0f);
    EXPECT_FLOAT_EQ(a.Level(), 8.0f);
    EXPECT_FLOAT_EQ(a.Consumed() + b.Consumed(), 3.0f);
    d.BurnFuel(100);
    EXPECT_FLOAT_EQ(d.FuelLevel(), 0.0f);
    EXPECT_FALSE(d.EngineRunning());
    d.StartEngine();
    EXPECT_FALSE(d.EngineRunning());  // no fuel, no start
    a.AddFuel(5);
    d.StartEngine();
    EXPECT_TRUE(d.EngineRunning());
}

}  // namespace
}  // namespace vehicle_test
