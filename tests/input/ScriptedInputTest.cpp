/*
 * Plays short input scripts through the Input service and checks, frame by frame, what a caller
 * reads back. Start parses the text and hands the resulting backend to the runtime, and every
 * Frame call then advances the script by one frame, the first call running script frame 0.
 * Assertions therefore depend on how many Frame calls came before them. The parse tests at the end
 * need no runtime and look at the error text instead.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace {
using namespace platform;

class ScriptedInputTest : public ::testing::Test {
protected:
    // Keeps a pointer to the Input that the runtime now owns, so the returned reference is good
    // for as long as the fixture's runtime. The text has to parse, because the result is
    // dereferenced right after the check.
    Input& Start(const std::string& text) {
        std::string error;
        auto script = ScriptedInput::Parse(text, error);
        EXPECT_TRUE(script) << error;
        input = &runtime.Provide<Input>(std::make_unique<Input>(std::make_unique<ScriptedInput>(std::move(*script))));
        return *input;
    }
    void Frame() { runtime.StepFrames(1); }
    Runtime runtime;
    Input* input = nullptr;
};

TEST_F(ScriptedInputTest, KeysAreHeldPressedAndReleasedOnTheirFrames) {
    // Space goes down on frame 1 and up on frame 3, so it is held on frames 1 and 2. The second
    // line spells the key in lower case and must still name the same one.
    Input& in = Start(R"(# a key held for two frames, and a tap
1 key down Space
3 key up space
4 tap Escape
)");
    struct Row {
        bool held, pressed, released, escape;
    };
    // One row per frame from 0. Pressed and released are true for a single frame: row 1 has the
    // press, row 2 is held without it, and row 3 has the release with held already false.
    const Row rows[] = {{false, false, false, false}, {true, true, false, false}, {true, false, false, false},
                        {false, false, true, false},  {false, false, false, true}, {false, false, false, false}};
    for (int f = 0; f < 6; ++f) {
        Frame();
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(in.KeyHeld(Key::Space), rows[f].held);
        EXPECT_EQ(in.KeyPressed(Key::Space), rows[f].pressed);
        EXPECT_EQ(in.KeyReleased(Key::Space), rows[f].released);
        EXPECT_EQ(in.KeyPressed(Key::Escape), rows[f].escape);
    }
}

TEST_F(ScriptedInputTest, KeyAxesEaseTowardTheirTargetAndRawAxesJump) {
    // Key commands change the raw axis at once, while the smoothed value needs ten frames to cross
    // from 0 to 1. The eleventh expected value, 0.9, belongs to frame 10, where the key goes up.
    Input& in = Start("0 key down Right\n10 key up Right\n20 key down A\n");
    // 3 units per second at 30 frames per second: 0.1 a frame.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f};
    for (float e : expected) {
        Frame();
        EXPECT_NEAR(in.Axis("Horizontal"), e, 1e-4);
    }
    EXPECT_EQ(in.AxisRaw("Horizontal"), 0);
    // Frames 11 to 19 bring 0.9 down to 0 in nine steps, and frame 20 presses A, giving -0.1.
    for (int f = 11; f < 21; ++f) Frame();
    EXPECT_NEAR(in.Axis("Horizontal"), -0.1f, 1e-4);  // back at rest, then one frame of A
    EXPECT_EQ(in.AxisRaw("Horizontal"), -1);
    EXPECT_EQ(in.Axis("No such axis"), 0);
}

TEST_F(ScriptedInputTest, TouchesGoThroughTheirPhasesWithStableFingerIds) {
    Input& in = Start(R"(
0 touch 0 down 100 200
1 touch 0 move 150 200
1 touch 1 down 400 50
3 touch 0 up
4 touch 1 up 420 60
)");
    Frame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(100, 200));

    Frame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(50, 0));
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);

    // Nothing is scripted for frame 2, so a finger that stays down turns Stationary.
    Frame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    Frame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    // The up command gave no coordinates, so the touch ends where it last was. Finger 1's up below
    // does give them and ends there.
    EXPECT_EQ(in.GetTouch(0).position, Vec2(150, 200));
    Frame();
    // An ended touch stays listed for the frame it ends on and is gone on the next. Finger 1
    // therefore moves to index 0 but keeps its id, which is why callers should match by fingerId
    // and not by index.
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(420, 60));
    Frame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, LeftMouseButtonIsAFingerWhileHeld) {
    Input& in = Start("0 mouse move 10 20\n1 mouse down left\n2 mouse move 30 20\n3 mouse up\n");
    Frame();
    // Moving the mouse with no button down makes no touch.
    EXPECT_EQ(in.TouchCount(), 0);
    Frame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.MousePressed(MouseButton::Left));
    Frame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.MouseDelta(), Vec2(20, 0));
    // The axis reads a tenth of the 20 pixels moved.
    EXPECT_NEAR(in.Axis("Mouse X"), 2.0f, 1e-5);
    Frame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, GamepadAxesAndButtonsReadThroughTheirNames) {
    Input& in = Start(R"(
1 pad connect Test Pad
2 pad axis RightTrigger 1
2 pad axis LeftX 0.15
3 pad axis RightTrigger 0
3 pad button South down
4 pad button South up
5 pad disconnect
)");
    // Frame 0 comes before the connect command, so an axis with no pad reads 0. Once connected,
    // the trigger's 0 to 1 range reads as -1 to 1.
    Frame();
    EXPECT_TRUE(in.GamepadNames().empty());
    EXPECT_EQ(in.Axis("ThrottleAxis"), 0);  // no pad: nothing
    Frame();
    ASSERT_EQ(in.GamepadNames(), std::vector<std::string>{"Test Pad"});
    EXPECT_EQ(in.Axis("ThrottleAxis"), -1);  // a trigger at rest
    Frame();
    EXPECT_EQ(in.Axis("ThrottleAxis"), 1);
    EXPECT_NEAR(in.Axis("SteeringAxis"), 0.15f, 1e-6);
    EXPECT_EQ(in.Axis("Horizontal"), 0);  // inside the stick's dead zone
    Frame();
    EXPECT_TRUE(in.ButtonPressed("Horn"));
    EXPECT_TRUE(in.ButtonHeld("Horn"));
    Frame();
    EXPECT_TRUE(in.ButtonReleased("Horn"));
    EXPECT_FALSE(in.ButtonHeld("Horn"));
    Frame();
    EXPECT_TRUE(in.Gamepads().empty());
}

TEST_F(ScriptedInputTest, TiltIsSimulatedFromArrowKeysUntilTheScriptGivesOne) {
    Input& in = Start("0 key down Right\n20 tilt -0.25 0 -0.97\n");
    Frame();
    EXPECT_EQ(in.Acceleration().z < 0, true);
    // Frames 1 to 14 give the simulated tilt time to reach its full value. The vector keeps length
    // 1, so x grows at the expense of the other components.
    for (int f = 1; f < 15; ++f) Frame();
    EXPECT_NEAR(in.Acceleration().x, Input::kSimulatedTilt, 1e-5);
    EXPECT_NEAR(glm::length(in.Acceleration()), 1, 1e-5);
    // The last of these is frame 20, whose tilt command replaces the simulated value although the
    // Right key is still down.
    for (int f = 15; f < 21; ++f) Frame();
    EXPECT_EQ(in.Acceleration(), Vec3(-0.25f, 0, -0.97f));
    EXPECT_TRUE(in.HasTiltSensor());
}

TEST_F(ScriptedInputTest, QuitCommandStopsTheRun) {
    Start("2 quit\n");
    // Frames 0 and 1 must pass without a quit request; the third call runs frame 2.
    Frame();
    Frame();
    EXPECT_FALSE(runtime.QuitRequested());
    Frame();
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST(ScriptedInputParseTest, BadLinesAreReportedWithTheirNumber) {
    // Pairs a script that must be refused with a fragment its error has to contain. The first has
    // a good line before the bad one, so the number must be that of the failing line.
    const std::pair<const char*, const char*> cases[] = {
        {"0 key down Space\nx key down A\n", "line 2"},
        {"0 key down Hyper\n", "unknown key 'Hyper'"},
        {"0 touch 0 down 5\n", "needs x and y"},
        {"0 pad axis Wobble 1\n", "unknown pad axis"},
        {"0 jump\n", "unknown command 'jump'"},
        {"-3 tap A\n", "frame number"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ScriptedInput::Load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("can't read"), std::string::npos);
}

}  // namespace

namespace {
TEST_F(ScriptedInputTest, TypedTextArrivesOnItsFrameWithItsSpaces) {
    // Everything after the command word is the text, including the double space and the digit.
    Input& in = Start("1 type Acme  Haulage 7\n");
    Frame();
    EXPECT_EQ(in.TextTyped(), "");
    Frame();
    EXPECT_EQ(in.TextTyped(), "Acme  Haulage 7");
    Frame();
    EXPECT_EQ(in.TextTyped(), "");
}
}  // namespace
