#include <string>
#include <vector>

#include "VariantFixture.h"
#include "platform/core/FrameTime.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/hud/DrivingControlsPrefabs.h"

namespace variants {
namespace {

const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);

// The clutch warning on the runtime's game clock, stepped at a fixed 1/32 s.
class ClutchWarningTest : public VariantFixture {
protected:
    struct Change {
        double time;
        int entry;
        Color colour;
    };

    void Bind(int box, int forward, int gearNumber) {
        input = DrivingControlsPrefabs::BuildButtons(*root->Object(), SharedAtlas());
        Frames(1);
        drivetrain = Gearbox(forward);
        input->SetGearbox(box, drivetrain.get());
        input->SetGear(drivetrain->FirstForwardGear());
        for (int g = 2; g <= gearNumber; ++g) input->SetGear(drivetrain->FirstForwardGear() + g - 1);
        Snapshot();
    }
    void Snapshot() {
        last.clear();
        for (auto& g : input->Gears) last.push_back(LabelColor(g.Get()));
    }
    // Steps the frames and records every change of a gear label's colour.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            for (size_t i = 0; i < input->Gears.size(); ++i) {
                Color c = LabelColor(input->Gears[i].Get());
                if (!(c == last[i])) changes.push_back({FrameTime::Now(), static_cast<int>(i), c});
                last[i] = c;
            }
        }
    }

    PlayerInput* input = nullptr;
    std::unique_ptr<StubDrivetrain> drivetrain;
    std::vector<Color> last;
    std::vector<Change> changes;
};

TEST_F(ClutchWarningTest, BurningClutchInThirdBlinksTenTimesAndWarnsAgain) {
    Bind(PlayerInput::kManualBox, 5, 3);
    const double start = FrameTime::Now();
    drivetrain->SetClutchBurning(true);
    Run(0.9f);
    EXPECT_TRUE(changes.empty());
    EXPECT_GT(input->ClutchWarningTime(), 0);
    Run(0.2f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].time - start, 1.0, 2 * kFrame);
    EXPECT_EQ(input->ClutchWarningTime(), 0);
    Run(1.2f);
    ASSERT_EQ(changes.size(), 10u);
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].entry, 2);  // third gear's button
        EXPECT_EQ(changes[i].colour, i % 2 == 0 ? kRed : kGreen) << i;
        if (i > 0) {
            EXPECT_NEAR(changes[i].time - changes[i - 1].time, 0.1, kFrame + 1e-6) << i;
        }
    }
    // 0.5 s after the last change the timer is idle again, and 1 s later the next blink starts.
    Run(0.5f);
    EXPECT_EQ(changes.size(), 10u);
    Run(1.2f);
    ASSERT_GE(changes.size(), 11u);
    EXPECT_EQ(changes[10].colour, kRed);
    EXPECT_NEAR(changes[10].time - changes[9].time, 0.1 + 0.5 + 1.0, 4 * kFrame);
}

TEST_F(ClutchWarningTest, ChangingGearStopsTheBlinkAndCoolClutchDisarms) {
    Bind(PlayerInput::kManualBox, 5, 3);
    drivetrain->SetClutchBurning(true);
    Run(1.15f);
    ASSERT_FALSE(changes.empty());
    input->SetGear(drivetrain->FirstForwardGear() + 3);  // fourth
    const size_t before = changes.size();
    Run(1.0f);
    // Only the redraw of the gear change itself; the old label is no longer blinked.
    for (size_t i = before; i < changes.size(); ++i) EXPECT_NE(changes[i].colour, kRed);
    drivetrain->SetClutchBurning(false);
    Run(0.1f);
    EXPECT_EQ(input->ClutchWarningTime(), -1);
}

// Never warns: first gear, and the panels without gear buttons, whatever the gear.
TEST_F(ClutchWarningTest, WarnsOnlyOnTheManualPanelAboveFirstGear) {
    struct Row {
        int box, forward, gear;
    };
    const Row rows[] = {{PlayerInput::kManualBox, 5, 1}, {0, 8, 8}, {0, 8, 3}, {1, 8, 7}, {100, 8, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE("box " + std::to_string(r.box) + " gear " + std::to_string(r.gear));
        changes.clear();
        Bind(r.box, r.forward, r.gear);
        drivetrain->SetClutchBurning(true);
        Run(3.0f);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(input->ClutchWarningTime(), -1);
        input->Object()->Destroy();
    }
}

}  // namespace
}  // namespace variants
