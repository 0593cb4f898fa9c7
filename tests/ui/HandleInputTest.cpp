// The gamepad readers: trigger edges, confirm and cancel by the confirm style, and which readings make
// the gamepad the active device.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/saves/SaveService.h"
#include "ui/InputFixture.h"

namespace Zeph {
namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;

// One trigger with the reader that reports its pull. The name becomes the end of the generated
// test's name, so it must be unique within the suite and hold only letters, digits and
// underscores.
struct TriggerCase {
    std::string name;
    GamepadAxis axis;
    bool (*edge)();
};

class TriggerEdgeTest : public InputFixture, public ::testing::WithParamInterface<TriggerCase> {};

// Exactly the threshold neither fires nor re-arms: only a value strictly above fires, and only one
// strictly below re-arms.
TEST_P(TriggerEdgeTest, FiresOncePerPullPastTheThreshold) {
    // Three pulls fire here. The first 1.0 fires, and the drop to exactly 0.3 does not re-arm, so
    // the next 1.0 stays silent. 0.29 re-arms, 0.3 is still not enough, and 0.31 fires. 0.0
    // re-arms again for the last 1.0.
    const std::vector<std::pair<float, bool>> frames = {
        {0.3f, false},  {1.0f, true},  {1.0f, false}, {0.3f, false}, {1.0f, false},
        {0.29f, false}, {0.3f, false}, {0.31f, true}, {0.0f, false}, {1.0f, true},
    };
    int frame = 0;
    for (const auto& [value, fires] : frames) {
        // The reader is asked once in every frame, the low ones included, so each value in the
        // table gets its turn and a failure names the exact step.
        Frame([&](Engine::ScriptedInput& d) { d.SetAxis(GetParam().axis, value); });
        EXPECT_EQ(GetParam().edge(), fires) << "frame " << frame << " at " << value;
        ++frame;
    }
}

// No frame passes between the two questions and the axis stays at 1.0, so the second false shows
// that reading uses up the edge. Two callers that ask for the same trigger in one frame therefore
// cannot both see the pull.
TEST_P(TriggerEdgeTest, OnlyTheFirstReaderOfAFrameGetsTheEdge) {
    Frame([&](Engine::ScriptedInput& d) { d.SetAxis(GetParam().axis, 1.0f); });
    EXPECT_TRUE(GetParam().edge());
    EXPECT_FALSE(GetParam().edge());
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerEdgeTest,
    ::testing::Values(TriggerCase{"Left", GamepadAxis::LeftTrigger, &HandleInput::GetLTDown},
                      TriggerCase{"Right", GamepadAxis::RightTrigger, &HandleInput::GetRTDown}),
    [](const auto& info) { return info.param.name; });

struct ConfirmCase {
    std::string name;
    int32_t style;
    GamepadButton button;
    bool confirms;
    bool cancels;
};

class ConfirmStyleTest : public InputFixture, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmStyleTest, AOrBConfirmsAndTheOtherCancels) {
    const ConfirmCase& c = GetParam();
    // The style is kept as a plain number in the case so that values without a meaning can be cast
    // in. Styles 2 and -1 must neither confirm nor cancel.
    SaveService::SystemSave().confirmStyle = static_cast<EConfirmStyle>(c.style);
    Frame([&](Engine::ScriptedInput& d) { d.PressButton(c.button); });
    // The held readers have to be asked before the press readers. They leave the active device
    // alone, whereas an answering press reader switches it, and the check between the two pairs
    // would then fail.
    EXPECT_EQ(HandleInput::GetOk(), c.confirms);
    EXPECT_EQ(HandleInput::GetCancel(), c.cancels);
    EXPECT_FALSE(ZephConfig::handlerActive) << "a held reading marked the gamepad";
    EXPECT_EQ(HandleInput::GetOkDown(), c.confirms);
    EXPECT_EQ(HandleInput::GetCancelDown(), c.cancels);
    // Only a press that answers counts as gamepad use: with style 2, A is down but both readers
    // say false, and the keyboard and mouse stay active.
    EXPECT_EQ(ZephConfig::handlerActive, c.confirms || c.cancels);
}

INSTANTIATE_TEST_SUITE_P(Styles, ConfirmStyleTest,
                         ::testing::Values(ConfirmCase{"AConfirms_A", 0, GamepadButton::A, true, false},
                                           ConfirmCase{"AConfirms_B", 0, GamepadButton::B, false, true},
                                           ConfirmCase{"BConfirms_A", 1, GamepadButton::A, false, true},
                                           ConfirmCase{"BConfirms_B", 1, GamepadButton::B, true, false},
                                           ConfirmCase{"UnknownStyle_A", 2, GamepadButton::A, false, false},
                                           ConfirmCase{"UnknownStyle_B", -1, GamepadButton::B, false, false}),
                         [](const auto& info) { return info.param.name; });

// A reading after the frames of `frames`: whether it answered (true, or an axis off 0) and whether it
// made the gamepad the active device, which hides the cursor.
struct MarkCase {
    std::string name;
    std::vector<Script> frames;
    std::function<bool()> read;
    bool answers;
    bool marks;
};

class DeviceMarkTest : public InputFixture, public ::testing::WithParamInterface<MarkCase> {};

// The reader must run before the other checks, since reading is what switches the device. The
// fixture starts counting after its own switch to keyboard and mouse, so a marking reader gives
// exactly one change and the others none.
TEST_P(DeviceMarkTest, PressesAndAxesOffRestMarkTheGamepad) {
    for (const Script& script : GetParam().frames) Frame(script);
    EXPECT_EQ(GetParam().read(), GetParam().answers);
    EXPECT_EQ(ZephConfig::handlerActive, GetParam().marks);
    EXPECT_EQ(ZephConfig::kbMouseActive, !GetParam().marks);
    EXPECT_EQ(CursorVisible(), !GetParam().marks);
    EXPECT_EQ(changes, GetParam().marks ? 1 : 0);
}

// These helpers capture by value because the script runs inside a later frame, long after the
// helper has returned.
Script Press(GamepadButton button) {
    return [button](Engine::ScriptedInput& d) { d.PressButton(button); };
}
Script Release(GamepadButton button) {
    return [button](Engine::ScriptedInput& d) { d.ReleaseButton(button); };
}
Script Move(GamepadAxis axis, float value) {
    return [axis, value](Engine::ScriptedInput& d) { d.SetAxis(axis, value); };
}
// Turns an axis reader into a yes or no answer. The sign is lost, so the D-pad's down reading of
// -1 counts as an answer just like +1.
std::function<bool()> NotZero(float (*reader)()) {
    return [reader] { return reader() != 0; };
}

// Answering and marking are independent. A held A answers without marking, and so does the right
// stick button's press. The left trigger at 0.1 is below the 0.3 threshold, so it gives no edge,
// yet being off rest it marks the gamepad. XUp needs two frames, because a release can only follow
// a press from an earlier frame.
INSTANTIATE_TEST_SUITE_P(
    Readings, DeviceMarkTest,
    ::testing::Values(
        MarkCase{"ADown", {Press(GamepadButton::A)}, &HandleInput::GetADown, true, true},
        MarkCase{"AHeld", {Press(GamepadButton::A)}, &HandleInput::GetA, true, false},
        MarkCase{
            "XUp", {Press(GamepadButton::X), Release(GamepadButton::X)}, &HandleInput::GetXUp, true, false},
        MarkCase{"RBDown", {Press(GamepadButton::RightShoulder)}, &HandleInput::GetRBDown, true, true},
        MarkCase{"StartDown", {Press(GamepadButton::Start)}, &HandleInput::GetStartDown, true, true},
        MarkCase{"TouchPadDown",
                 {Press(GamepadButton::TouchpadButton)},
                 &HandleInput::GetTouchPadDown,
                 true,
                 true},
        MarkCase{
            "AnyButtonDown", {Press(GamepadButton::System)}, &HandleInput::CheckHandleKeyDown, true, true},
        MarkCase{"RestingAnyButton", {}, &HandleInput::CheckHandleKeyDown, false, false},
        MarkCase{"StickButtonDown",
                 {Press(GamepadButton::RightStickButton)},
                 &HandleInput::GetRightStickDown,
                 true,
                 false},
        MarkCase{"RestingSticks",
                 {},
                 [] {
                     // At rest each operand is false, so the chain never stops early and all four
                     // stick readers run. One that marked the gamepad at 0 would fail the case.
                     return HandleInput::GetLeftStickH() != 0 || HandleInput::GetLeftStickV() != 0 ||
                            HandleInput::GetRightStickH() != 0 || HandleInput::GetRightStickV() != 0;
                 },
                 false,
                 false},
        MarkCase{"RestingTriggers",
                 {},
                 [] {
                     return HandleInput::GetTriggerLeft() != 0 || HandleInput::GetTriggerRight() != 0 ||
                            HandleInput::GetLTDown() || HandleInput::GetRTDown();
                 },
                 false,
                 false},
        MarkCase{"RestingDpad",
                 {},
                 [] { return HandleInput::GetCrossX() != 0 || HandleInput::GetCrossY() != 0; },
                 false,
                 false},
        MarkCase{"LeftStickNudge",
                 {Move(GamepadAxis::LeftStickX, 0.05f)},
                 NotZero(&HandleInput::GetLeftStickH),
                 true,
                 true},
        MarkCase{"RightStickNudge",
                 {Move(GamepadAxis::RightStickY, -0.1f)},
                 NotZero(&HandleInput::GetRightStickV),
                 true,
                 true},
        MarkCase{"TriggerNudge",
                 {Move(GamepadAxis::RightTrigger, 0.1f)},
                 NotZero(&HandleInput::GetTriggerRight),
                 true,
                 true},
        MarkCase{
            "LTBelowThreshold", {Move(GamepadAxis::LeftTrigger, 0.1f)}, &HandleInput::GetLTDown, false, true},
        MarkCase{"DpadDown", {Press(GamepadButton::DpadDown)}, NotZero(&HandleInput::GetCrossY), true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputFixture, DpadAxesArePositiveRightAndUpAndCancelOut) {
    Frame([](Engine::ScriptedInput& d) {
        d.PressButton(GamepadButton::DpadRight);
        d.PressButton(GamepadButton::DpadDown);
    });
    EXPECT_EQ(HandleInput::GetCrossX(), 1.0f);
    EXPECT_EQ(HandleInput::GetCrossY(), -1.0f);
    // The buttons of the first frame were not released, so all four directions are now down and
    // each pair sums to 0.
    Frame([](Engine::ScriptedInput& d) {
        d.PressButton(GamepadButton::DpadLeft);
        d.PressButton(GamepadButton::DpadUp);
    });
    EXPECT_EQ(HandleInput::GetCrossX(), 0.0f);
    EXPECT_EQ(HandleInput::GetCrossY(), 0.0f);
}

TEST_F(InputFixture, ViberateAsksTheEngineForRumbleUntilTheNextRequest) {
    HandleInput::Viberate(0.25f, 0.75f);
    const std::optional<Engine::RumbleRequest> rumble = Input().TakeRumbleRequest();
    // Stops the test here if there is no request, since the lines below dereference it.
    ASSERT_TRUE(rumble);
    EXPECT_EQ(rumble->low, 0.25f);
    EXPECT_EQ(rumble->high, 0.75f);
    // An infinite duration means the rumble has no end of its own and lasts until another request
    // replaces it.
    EXPECT_EQ(rumble->durationSeconds, std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace Zeph
