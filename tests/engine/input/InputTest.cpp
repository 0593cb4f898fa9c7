/*
 * Checks how Input turns device states into presses, holds and releases, frame by frame. A
 * ScriptedInput collects actions, its Next hands them over as one frame's state, and Input.Update
 * takes that in before any question is asked. One table of edge cases runs over keyboard, mouse
 * and gamepad alike; the other tests cover hand-made states, a missing pad, out-of-range queries
 * and rumble requests.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

// One button of some device, pressed through the script and read back through Input.
struct Device {
    std::string name;
    // These two act on the script, and the three questions below read Input, so a device is tested
    // without the test body knowing which it is.
    std::function<void(ScriptedInput&)> press;
    std::function<void(ScriptedInput&)> release;
    std::function<bool(const Input&)> held;
    std::function<bool(const Input&)> down;
    std::function<bool(const Input&)> up;
};

// The mouse entry's held question asks in two ways, as a mouse button and as the key Mouse1, and
// both must agree.
std::vector<Device> Devices() {
    return {
        {"Key", [](ScriptedInput& s) { s.PressKey(KeyCode::RightShift); },
         [](ScriptedInput& s) { s.ReleaseKey(KeyCode::RightShift); },
         [](const Input& i) { return i.GetKey(KeyCode::RightShift); },
         [](const Input& i) { return i.GetKeyDown(KeyCode::RightShift); },
         [](const Input& i) { return i.GetKeyUp(KeyCode::RightShift); }},
        {"Mouse", [](ScriptedInput& s) { s.PressMouseButton(1); },
         [](ScriptedInput& s) { s.ReleaseMouseButton(1); },
         [](const Input& i) { return i.GetMouseButton(1) && i.GetKey(KeyCode::Mouse1); },
         [](const Input& i) { return i.GetMouseButtonDown(1); },
         [](const Input& i) { return i.GetMouseButtonUp(1); }},
        {"Pad", [](ScriptedInput& s) { s.PressButton(GamepadButton::LeftStickButton); },
         [](ScriptedInput& s) { s.ReleaseButton(GamepadButton::LeftStickButton); },
         [](const Input& i) { return i.Gamepad().IsPressed(GamepadButton::LeftStickButton); },
         [](const Input& i) { return i.Gamepad().WasPressedThisFrame(GamepadButton::LeftStickButton); },
         [](const Input& i) { return i.Gamepad().WasReleasedThisFrame(GamepadButton::LeftStickButton); }},
    };
}

// Per frame: what the script does before it ("P" press, "R" release, in order) and what Input then
// reports as "D" down, "H" held, "U" up.
struct EdgeCase {
    std::string name;
    // One pair for each frame: actions first, expected answers second.
    std::vector<std::pair<std::string, std::string>> frames;
};

// Down and up tell what happened during the frame, held tells how it ended. So a tap inside one
// frame gives down and up but not held, and a release followed by a press gives all three. A
// repeated press or a release of a free button changes nothing and reports nothing.
std::vector<EdgeCase> EdgeCases() {
    return {
        {"PressHoldRelease", {{"P", "DH"}, {"", "H"}, {"", "H"}, {"R", "U"}, {"", ""}}},
        {"TapWithinOneFrame", {{"PR", "DU"}, {"", ""}}},
        {"ReleaseAndPressAgainWithinOneFrame", {{"P", "DH"}, {"RP", "DHU"}, {"", "H"}}},
        {"RepeatedPressIsOnePress", {{"PP", "DH"}, {"P", "H"}, {"RR", "U"}}},
        {"ReleaseOfAFreeButtonIsNothing", {{"R", ""}}},
    };
}

// Three devices times five edge cases make fifteen tests.
class EdgeTest : public ::testing::TestWithParam<std::tuple<Device, EdgeCase>> {};

TEST_P(EdgeTest, ReportsEachPressAndReleaseInTheFrameItHappened) {
    const auto& [device, edgeCase] = GetParam();
    ScriptedInput script;
    // Needed for the pad's cases, since a button on an absent pad is ignored; the other devices
    // don't mind it.
    script.ConnectGamepad("pad");
    Input input;
    int frame = 0;
    for (const auto& [actions, expected] : edgeCase.frames) {
        // All of a frame's actions go in, in order, before the single Next and Update that close
        // the frame.
        for (char a : actions) (a == 'P' ? device.press : device.release)(script);
        input.Update(script.Next());
        // The letters are put together in the order D, H, U, so the expected texts must use that
        // order too.
        std::string seen = std::string(device.down(input) ? "D" : "") + (device.held(input) ? "H" : "") +
                           (device.up(input) ? "U" : "");
        EXPECT_EQ(seen, expected) << "frame " << frame;
        ++frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeTest,
                         ::testing::Combine(::testing::ValuesIn(Devices()), ::testing::ValuesIn(EdgeCases())),
                         [](const auto& info) {
                             // Gives names such as Key_PressHoldRelease, so a failure tells both
                             // device and case.
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

// A backend that reports only what is held still gets presses and releases.
TEST(InputTest, EdgesFromHeldStatesAlone) {
    Input input;
    InputState held;
    // Only the held bits are set, so Input has to find the edges by comparing with the frame
    // before.
    held.keys.held.set(static_cast<std::size_t>(KeyCode::Space));
    held.gamepad.connected = true;
    held.gamepad.buttons.held.set(static_cast<std::size_t>(GamepadButton::A));
    input.Update(held);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.AnyKeyDown());
    EXPECT_TRUE(input.Gamepad().WasPressedThisFrame(GamepadButton::A));
    // The same state again: the key is still held but no longer newly pressed.
    input.Update(held);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_TRUE(input.AnyKey());
    InputState released;
    // The pad stays connected while its button is let go, because a pad that goes away reports no
    // release.
    released.gamepad.connected = true;
    input.Update(released);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(input.Gamepad().WasReleasedThisFrame(GamepadButton::A));
    EXPECT_FALSE(input.AnyKey());
}

// Goes through absent, connected and pulled out. What was pressed before the pad came must leave
// no trace, and pulling it out must not look like letting go of A.
TEST(InputTest, AbsentGamepadReadsIdle) {
    ScriptedInput script;
    Input input;
    script.PressButton(GamepadButton::A);  // no pad yet
    script.SetAxis(GamepadAxis::LeftStickX, 1.0f);
    input.Update(script.Next());
    EXPECT_FALSE(input.Gamepad().Connected());
    EXPECT_FALSE(input.Gamepad().WasPressedThisFrame(GamepadButton::A));
    EXPECT_EQ(input.Gamepad().LeftStick(), Vector2::Zero());

    script.ConnectGamepad("pad");
    script.PressButton(GamepadButton::A);
    script.SetAxis(GamepadAxis::LeftStickX, -0.5f);
    script.SetAxis(GamepadAxis::RightTrigger, 0.7f);
    input.Update(script.Next());
    EXPECT_EQ(input.Gamepad().Name(), "pad");
    EXPECT_TRUE(input.Gamepad().WasPressedThisFrame(GamepadButton::A));
    EXPECT_EQ(input.Gamepad().LeftStick(), Vector2(-0.5f, 0.0f));
    EXPECT_FLOAT_EQ(input.Gamepad().RightTrigger(), 0.7f);

    // Pulled out with A held: nothing pressed, nothing released, axes centred.
    script.DisconnectGamepad();
    input.Update(script.Next());
    // The view is taken after the update, so it shows the disconnected pad.
    GamepadView pad = input.Gamepad();
    EXPECT_FALSE(pad.IsPressed(GamepadButton::A));
    EXPECT_FALSE(pad.WasReleasedThisFrame(GamepadButton::A));
    EXPECT_EQ(pad.LeftStick(), Vector2::Zero());
    EXPECT_EQ(pad.RightTrigger(), 0.0f);
    EXPECT_EQ(pad.Name(), "");
}

// Neither pressing nor asking for a number outside the known ones may have an effect.
// KeyCode::None counts as no key, so AnyKey stays false after all three presses.
TEST(InputTest, OutOfRangeQueriesReadAsNothing) {
    ScriptedInput script;
    script.PressKey(static_cast<KeyCode>(27));  // a gap in the numbering
    script.PressKey(static_cast<KeyCode>(9999));
    script.PressKey(KeyCode::None);
    Input input;
    input.Update(script.Next());
    EXPECT_FALSE(input.AnyKey());
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(9999)));
    EXPECT_FALSE(input.GetMouseButton(-1));
    EXPECT_FALSE(input.GetMouseButtonDown(7));
    EXPECT_FALSE(input.Gamepad().IsPressed(static_cast<GamepadButton>(200)));
    // A touch that isn't there comes back as a placeholder, finger -1 and phase Canceled, also for
    // a negative index.
    EXPECT_EQ(input.GetTouch(0).fingerId, -1);
    EXPECT_EQ(input.GetTouch(-1).phase, TouchPhase::Canceled);
}

// The second request replaces the first instead of adding to it. Strengths are held between 0 and
// 1, so 1.5 becomes 1 and -1 becomes 0, and the duration passes unchanged. Taking the request
// clears it.
TEST(InputTest, RumbleRequestsAreTakenOnceAndClamped) {
    Input input;
    EXPECT_EQ(input.TakeRumbleRequest(), std::nullopt);
    input.RequestRumble(0.2f, 0.2f, 1.0f);
    input.RequestRumble(1.5f, -1.0f, 0.15f);
    std::optional<RumbleRequest> taken = input.TakeRumbleRequest();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->low, 1.0f);
    EXPECT_EQ(taken->high, 0.0f);
    EXPECT_EQ(taken->durationSeconds, 0.15f);
    EXPECT_EQ(input.TakeRumbleRequest(), std::nullopt);
}

}  // namespace
}  // namespace Engine
