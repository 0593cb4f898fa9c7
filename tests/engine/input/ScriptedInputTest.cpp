/*
 * Checks how calls on a ScriptedInput become the state that Input reports frame by frame. Calls
 * made between two frames are gathered by the script, Next() hands them over as one state, and
 * Input::Update makes that state readable. Nothing shows in `input` until Frame() has run both.
 * Touches, wheel and text pass with their frames, while the mouse position and gamepad axes stay
 * until changed.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    void Frame() { input.Update(script.Next()); }
    // "id:phase" for each touch of the frame, in order.
    std::string Touches() const {
        // Indexed by the numeric value of TouchPhase, so the order here has to follow the enum's.
        static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::string text;
        for (int i = 0; i < input.TouchCount(); ++i) {
            const Touch& t = input.GetTouch(i);
            text += (text.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" +
                    kPhases[static_cast<int>(t.phase)];
        }
        return text;
    }

    ScriptedInput script;
    Input input;
};

TEST_F(ScriptedInputTest, TouchesGoThroughTheirPhasesAndLeaveAfterEnding) {
    script.BeginTouch(1, {10, 10});
    Frame();
    EXPECT_EQ(Touches(), "1:Began");
    // The third argument is the tap count, read back below through index 1, as touches are listed
    // in the order they began.
    script.BeginTouch(2, {50, 50}, 2);
    Frame();
    EXPECT_EQ(Touches(), "1:Stationary 2:Began");
    EXPECT_EQ(input.GetTouch(1).tapCount, 2);
    // Two moves in one frame merge into one. The delta runs from the last reported position, (15,
    // 12) - (10, 10) = (5, 2), and not from the step at (13, 10).
    script.MoveTouch(1, {13, 10});
    script.MoveTouch(1, {15, 12});
    Frame();
    EXPECT_EQ(Touches(), "1:Moved 2:Stationary");
    EXPECT_EQ(input.GetTouch(0).position, Vector2(15, 12));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 2));
    script.EndTouch(1);
    script.CancelTouch(2);
    Frame();
    EXPECT_EQ(Touches(), "1:Ended 2:Canceled");
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::Zero());
    Frame();
    EXPECT_EQ(Touches(), "");
}

// A touch has one phase per frame, so the end waits for the next frame instead of hiding the
// landing. The move made in between is kept: the finger lifts at (2, 2).
TEST_F(ScriptedInputTest, FingerLiftedInTheFrameItLandedIsSeenLandingThenLifting) {
    script.BeginTouch(4, {1, 1});
    script.MoveTouch(4, {2, 2});
    script.EndTouch(4);
    Frame();
    EXPECT_EQ(Touches(), "4:Began");
    Frame();
    EXPECT_EQ(Touches(), "4:Ended");
    EXPECT_EQ(input.GetTouch(0).position, Vector2(2, 2));
    Frame();
    EXPECT_EQ(Touches(), "");
}

TEST_F(ScriptedInputTest, DuplicateAndUnknownFingersAreIgnored) {
    script.BeginTouch(1, {0, 0});
    // Finger 1 is already down, so this second landing must neither add a touch nor move the first
    // one to (9, 9).
    script.BeginTouch(1, {9, 9});
    script.MoveTouch(7, {1, 1});
    script.EndTouch(7);
    Frame();
    EXPECT_EQ(Touches(), "1:Began");
    EXPECT_EQ(input.GetTouch(0).position, Vector2::Zero());
    script.EndTouch(1);
    script.MoveTouch(1, {5, 5});  // after lifting
    Frame();
    EXPECT_EQ(Touches(), "1:Ended");
    EXPECT_EQ(input.GetTouch(0).position, Vector2::Zero());
    // The id is free again once the end was reported.
    Frame();
    // The extra frame above matters: Ended was reported in the frame before it, and by now the
    // touch has left the list.
    script.BeginTouch(1, {3, 3});
    Frame();
    EXPECT_EQ(Touches(), "1:Began");
}

TEST_F(ScriptedInputTest, WheelAndTextLastOneFrameMousePositionStays) {
    // A new script reports a mouse without being told to; SetMousePresent(false) below takes it
    // away.
    EXPECT_TRUE(script.Next().mousePresent);
    script.MoveMouse({100, 200});
    script.Scroll({0, 1});
    // Wheel steps of one frame add up, 1 + 2 = 3, and typed text is joined in call order.
    script.Scroll({0, 2});
    script.TypeText("a");
    // These three bytes are one character in UTF-8; they have to come through whole and unchanged.
    script.TypeText("\xE4\xBD\xA0");
    Frame();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(input.InputString(), "a\xE4\xBD\xA0");
    Frame();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2::Zero());
    EXPECT_EQ(input.InputString(), "");
    EXPECT_EQ(input.MousePosition(), Vector2(100, 200));
    script.SetMousePresent(false);
    Frame();
    EXPECT_FALSE(input.MousePresent());
}

// A stick axis set to -3 stops at -1. A trigger has no negative side, so -0.5 reads 0, and 2 reads
// 1.
TEST_F(ScriptedInputTest, AxesAreClampedToTheirRanges) {
    script.ConnectGamepad("pad");
    script.SetAxis(GamepadAxis::RightStickY, -3.0f);
    script.SetAxis(GamepadAxis::LeftTrigger, -0.5f);
    script.SetAxis(GamepadAxis::RightTrigger, 2.0f);
    Frame();
    EXPECT_EQ(input.Gamepad().RightStick(), Vector2(0, -1));
    EXPECT_EQ(input.Gamepad().LeftTrigger(), 0.0f);
    EXPECT_EQ(input.Gamepad().RightTrigger(), 1.0f);
    // Axes hold their value until changed.
    Frame();
    EXPECT_EQ(input.Gamepad().RightStick(), Vector2(0, -1));
}

}  // namespace
}  // namespace Engine
