/*
 * Checks the throttle, brake and steering that each input variant produces from sliders, buttons,
 * tilt, wheel and gamepad. A test builds one variant and gives Play a list of phases; a phase
 * schedules input, steps its frames and compares the last values read. Phases continue from one
 * another, so expected numbers depend on the order and frame counts before them. The last test
 * checks which variant is shown when no named gamepad is connected.
 */
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "VariantFixture.h"
#include "platform/ui/UiSlider.h"
#include "vehicle/AxisPlayerInput.h"
#include "vehicle/ButtonPlayerInput.h"
#include "vehicle/GamepadPlayerInput.h"
#include "vehicle/TiltPlayerInput.h"
#include "vehicle/WheelPlayerInput.h"

namespace variants {
namespace {

// Scripted input per variant at a fixed 1/32 s, read once a frame as the truck reads it.
class VariantRampTest : public VariantFixture {
protected:
    // One step of a scenario. The three values are those expected after its last frame; what
    // happens on the way there isn't compared.
    struct Phase {
        const char* what;
        std::function<void()> act;  // schedules the phase's input
        int frames;
        float throttle, brake, steering;
    };

    void Play(PlayerInput* in, const std::vector<Phase>& phases) {
        ASSERT_NE(in, nullptr);
        for (const Phase& p : phases) {
            SCOPED_TRACE(p.what);
            // Phases that just let time pass have no action.
            if (p.act) p.act();
            // 9 is outside the range of every output, so a value that GetInput fails to write
            // makes the checks below fail.
            float throttle = 9, brake = 9, steering = 9, handbrake = 9;
            for (int f = 0; f < p.frames; ++f) {
                Frames(1);
                // Called exactly once a frame because the tilt variant averages over calls, not
                // over time.
                in->GetInput(throttle, brake, steering, handbrake);
            }
            EXPECT_NEAR(throttle, p.throttle, 1e-3);
            EXPECT_NEAR(brake, p.brake, 1e-3);
            EXPECT_NEAR(steering, p.steering, 1e-3);
            EXPECT_EQ(handbrake, 0);
        }
    }
    // A point along a slider's track (0 .. 1) in screen pixels.
    Vec2 Along(const Ref<UiSlider>& slider, float value) {
        // The value runs along the slider's own direction, and the touch is centred across it.
        SceneObject* o = slider->Object();
        return slider->GetDirection() == UiSlider::Direction::Horizontal ? ScreenAt(o, {value, 0.5f})
                                                                          : ScreenAt(o, {0.5f, value});
    }
    // Pointer and button are scheduled for the same frame, so the press lands on the object.
    void MouseDown(SceneObject* o) {
        script->MouseMove(script->Frame(), Screen(o));
        script->MouseButtonDown(script->Frame(), MouseButton::Left);
    }
    void MouseUp() { script->MouseButtonUp(script->Frame(), MouseButton::Left); }
};

TEST_F(VariantRampTest, AxisSlidersAndKeyboardAxes) {
    auto* in = dynamic_cast<AxisPlayerInput*>(Build(InputMode::eAxis));
    ASSERT_NE(in, nullptr);
    // A slider at v gives 2v - 1, so 0.2 reads -0.6, with the brake at the same amount. Springing
    // back moves the slider 4/32 = 0.125 in one frame, to 0.325, which reads -0.35. Steering
    // returns at half that rate: 0.9 - 2 * 0.0625 = 0.775 reads 0.55. Four frames later 0.525
    // would read 0.05, which the dead band turns into 0. Keys ease at 3 per second: 8 * 3/32 =
    // 0.75.
    Play(in, {
        {"accelerator held at 0.2 brakes", [&] { Down(0, Along(in->Accelerator, 0.2f)); }, 1, -0.6f, 0.6f, 0},
        {"let go, it springs back at 4 per second", [&] { Up(0); }, 1, -0.35f, 0.35f, 0},
        {"...and rests in the middle", nullptr, 2, 0, 0, 0},
        {"0.52 is inside the dead band", [&] { Down(0, Along(in->Accelerator, 0.52f)); }, 1, 0, 0, 0},
        {"steering held at 0.9", [&] { Up(0); Down(1, Along(in->Steering, 0.9f)); }, 1, 0, 0, 0.8f},
        {"let go, it returns at 2 per second", [&] { Up(1); }, 2, 0, 0, 0.55f},
        {"...into the dead band", nullptr, 4, 0, 0, 0},
        {"Up key eases the pedal in", [&] { Next("key down Up"); }, 8, 0.75f, 0, 0},
        {"Right key steers", [&] { Next("key down Right"); }, 8, 1, 0, 0.75f},
        {"keys let go", [&] { Next("key up Up"); Next("key up Right"); }, 16, 0, 0, 0},
    });
}

TEST_F(VariantRampTest, ButtonsRampAndShowingAgainClearsHeldButtons) {
    auto* in = dynamic_cast<ButtonPlayerInput*>(Build(InputMode::eButtons));
    ASSERT_NE(in, nullptr);
    // The throttle rises at 2 per second, 8/16 = 0.5 after eight frames, and falls at 4. The brake
    // rises at 1.25 per second, to 0.3125. Steering moves at 1 per second and returns at 2, so
    // going from -0.25 to 0.25 takes sixteen frames. While hidden, the throttle stays at 0.5
    // instead of falling.
    Play(in, {
        {"mouse holds accelerate 0.25 s", [&] { MouseDown(in->AccelObject.Get()); }, 8, 0.5f, 0, 0},
        {"released", [&] { MouseUp(); }, 2, 0.25f, 0, 0},
        {"...at 0 after 0.125 s", nullptr, 2, 0, 0, 0},
        {"brake held 0.25 s", [&] { Down(0, Screen(in->BrakeObject.Get())); }, 8, 0, 0.3125f, 0},
        {"both steer buttons: left wins",
         [&] {
             // Both steering fingers go down on the same frame that the brake finger lifts.
             Up(0);
             Down(1, Screen(in->SteerLeftObject.Get()));
             Down(2, Screen(in->SteerRightObject.Get()));
         },
         8, 0, 0, -0.25f},
        {"right alone", [&] { Up(1); }, 16, 0, 0, 0.25f},
        {"all let go", [&] { Up(2); }, 2, 0, 0, 0.125f},
        {"accelerate held", [&] { Down(0, Screen(in->AccelObject.Get())); }, 8, 0.5f, 0, 0},
        {"hidden, then the finger lifts", [&] { in->Show(false); Up(0); }, 1, 0.5f, 0, 0},
        {"shown again: nothing sticks", [&] { in->Show(true); }, 4, 0, 0, 0},
    });
    // The finger lifted while the variant was hidden, so the held state has to be cleared by
    // showing it again.
    EXPECT_FALSE(in->Accel());
}

TEST_F(VariantRampTest, TiltFromTheSimulatedKeysWithPedalButtons) {
    auto* in = dynamic_cast<TiltPlayerInput*>(Build(InputMode::eTilt));
    ASSERT_NE(in, nullptr);
    // Eighteen frames leave room for the simulated tilt to ease and for the ten-call average to
    // fill with the new value. The pedals ramp at the same rates as in the button variant.
    Play(in, {
        {"Right arrow tilts to full lock", [&] { Next("key down Right"); }, 18, 0, 0, 1},
        {"level again, averaged over ten calls", [&] { Next("key up Right"); }, 18, 0, 0, 0},
        {"accelerate held", [&] { Down(0, Screen(in->AccelObject.Get())); }, 8, 0.5f, 0, 0},
        {"brake held", [&] { Up(0); Down(1, Screen(in->BrakeObject.Get())); }, 8, 0, 0.3125f, 0},
    });
}

TEST_F(VariantRampTest, TiltSensorSamplesAverageInFromZero) {
    auto* in = dynamic_cast<TiltPlayerInput*>(Build(InputMode::eTilt));
    ASSERT_NE(in, nullptr);
    // 0.25 g stands for a steering of 0.5. The average starts as ten zeros, so the first call
    // gives 0.5 / 10 = 0.05 and the tenth the full 0.5. At -0.8 g the result is limited to -1.
    Play(in, {
        {"one call at 0.25 g", [&] { Next("tilt 0.25 0 -0.97"); }, 1, 0, 0, 0.05f},
        {"ten calls", nullptr, 9, 0, 0, 0.5f},
        {"tilted past full lock the other way", [&] { Next("tilt -0.8 0 -0.6"); }, 10, 0, 0, -1},
    });
}

TEST_F(VariantRampTest, WheelTurnsWithTheFingerAndReturns) {
    auto* in = dynamic_cast<WheelPlayerInput*>(Build(InputMode::eWheel));
    ASSERT_NE(in, nullptr);
    const Vec2 centre = Screen(in->WheelObject.Get());
    const float radius = 100;
    // Degrees clockwise from the top of the wheel.
    auto at = [&](float degrees) {
        // Screen y points up, so 0 degrees is above the centre and 90 is to its right.
        float r = degrees * kDegToRad;
        return centre + radius * Vec2(std::sin(r), std::cos(r));
    };
    // The held finger moves through the points, one a frame.
    auto moves = [&](std::vector<float> path, int from = 0) {
        for (size_t i = 0; i < path.size(); ++i)
            script->TouchMove(script->Frame() + from + static_cast<int>(i), 0, at(path[i]));
    };
    // Steering is the wheel's angle over a full lock of 500 degrees: 90 / 500 = 0.18. The way
    // round the bottom counts 179 + 89 = 268. The return takes 270/32 = 8.4375 degrees a frame, so
    // twenty frames leave 99.25 and twelve more reach 0 without passing it.
    Play(in, {
        {"dragged a quarter turn clockwise", [&] { Down(0, at(0)); moves({45, 90}, 1); }, 3, 0, 0, 0.18f},
        // Crossing the bottom in one step counts nothing, so 268 of the 270 degrees.
        {"on round the bottom", [&] { moves({135, 179, 181, 225, 270}); }, 5, 0, 0, 0.536f},
        {"let go: back at 270 degrees a second", [&] { Up(0); }, 20, 0, 0, (268 - 20 * 8.4375f) / 500},
        {"...and stops at the centre", nullptr, 12, 0, 0, 0},
        {"a drag near the centre is ignored",
         [&] {
             // The ignored point must not become the new reference either. The next move, to 90
             // degrees, is measured from the top where the finger went down, and so gives the full
             // 0.18.
             Down(0, at(0));
             script->TouchMove(script->Frame() + 1, 0, centre + Vec2(10, 10));
         },
         2, 0, 0, 0},
        {"then out to the right", [&] { Move(0, at(90)); }, 1, 0, 0, 0.18f},
        {"accelerate held while the wheel returns", [&] { Up(0); Down(1, Screen(in->AccelObject.Get())); }, 8, 0.5f, 0,
         (90 - 8 * 8.4375f) / 500},
        {"brake held", [&] { Up(1); Down(2, Screen(in->BrakeObject.Get())); }, 8, 0, 0.3125f, 0},
        {"brake let go at 2 per second", [&] { Up(2); }, 2, 0, 0.1875f, 0},
    });
    EXPECT_EQ(in->WheelAngle(), 0);
    // A wheel with no full-lock angle steers nothing rather than dividing by zero.
    in->MaxSteerAngle = 0;
    float throttle, brake, steering = 9, handbrake;
    in->GetInput(throttle, brake, steering, handbrake);
    EXPECT_EQ(steering, 0);
}

TEST_F(VariantRampTest, GamepadAxesAndButtons) {
    // Connected, and a frame stepped, before Build, because the choice of variant is made there.
    // The named pad wins over the eWheel mode asked for.
    Next("pad connect Test Pad");
    Frames(1);
    PlayerInput* bound = Build(InputMode::eWheel);
    auto* in = dynamic_cast<GamepadPlayerInput*>(bound);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Object()->Name(), "__gamepad__");
    for (InputMode m : {InputMode::eAxis, InputMode::eButtons, InputMode::eTilt, InputMode::eWheel})
        EXPECT_FALSE(inputs.ForMode(m)->Object()->ActiveSelf());

    int left = 0, right = 0;
    std::vector<bool> horn;
    in->BindCallbacks([&] { ++left; }, [&] { ++right; }, [&](const std::any& a) { horn.push_back(std::any_cast<bool>(a)); });
    // A trigger at 0.5 puts its axis at 0, the same as an axis never used, so at first it counts
    // as no throttle. After a full press the same 0.5 means half throttle. Stick values beyond the
    // ignored range pass through unscaled, as -0.6 does.
    Play(in, {
        {"trigger reads 0 before its first use", [&] { Next("pad axis RightTrigger 0.5"); }, 1, 0, 0, 0},
        {"pressed fully", [&] { Next("pad axis RightTrigger 1"); }, 1, 1, 0, 0},
        {"back to 0 it is half throttle", [&] { Next("pad axis RightTrigger 0.5"); }, 1, 0.5f, 0, 0},
        {"a small stick movement is ignored", [&] { Next("pad axis LeftX 0.15"); }, 1, 0.5f, 0, 0},
        {"stick left", [&] { Next("pad axis LeftX -0.6"); }, 1, 0.5f, 0, -0.6f},
        {"brake trigger", [&] { Next("pad axis LeftTrigger 1"); Next("pad axis RightTrigger 0"); }, 1, 0, 1, -0.6f},
        {"signals and horn", [&] {
             Next("pad button LeftShoulder down");
             Next("pad button South down");
             // The release comes two frames into a four-frame phase, so the variant sees both
             // edges of the button.
             script->Add(script->Frame() + 2, "pad button South up");
         }, 4, 0, 1, -0.6f},
    });
    // The shoulder button stays down for four frames but signals once, on the press.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(horn, (std::vector<bool>{true, false}));
}

TEST_F(VariantRampTest, WithoutANamedGamepadTheModesVariantShows) {
    // A pad without a name doesn't count as a named one, so the mode's own variant is chosen and
    // no gamepad variant is available.
    Next("pad connect");
    Frames(1);
    EXPECT_FALSE(PlayerInputSet::NamedGamepadConnected());
    PlayerInput* bound = Build(InputMode::eTilt);
    EXPECT_EQ(inputs.Gamepad(), nullptr);
    EXPECT_NE(dynamic_cast<TiltPlayerInput*>(bound), nullptr);
    EXPECT_NE(dynamic_cast<AxisPlayerInput*>(inputs.ForMode(InputMode::eAxis)), nullptr);
    EXPECT_NE(dynamic_cast<ButtonPlayerInput*>(inputs.ForMode(InputMode::eButtons)), nullptr);
    EXPECT_NE(dynamic_cast<WheelPlayerInput*>(inputs.ForMode(InputMode::eWheel)), nullptr);
    // Activate leaves the chosen variant active and the other three hidden.
    for (InputMode m : {InputMode::eAxis, InputMode::eButtons, InputMode::eTilt, InputMode::eWheel})
        EXPECT_EQ(inputs.ForMode(m)->Object()->ActiveSelf(), m == InputMode::eTilt);
    // A mode with no variant gives null, so callers must check the result before binding it.
    EXPECT_EQ(inputs.Activate(static_cast<InputMode>(7)), nullptr);
}

}  // namespace
}  // namespace variants
