/*
 * Checks that on-screen buttons and axes change only at Input::Update, whatever the HUD calls in
 * between. Each test acts on input.OnScreen(), updates with an empty InputState, then reads the
 * same controls back. Presses and releases are gathered until that update and give down and up for
 * one frame, while held buttons and axes last.
 */
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Per frame: what the HUD does while the frame before it runs ("P" press, "R" release, in order) and
// what the readers then report as "D" down, "H" held, "U" up.
struct ButtonCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> frames;
};

class VirtualButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(VirtualButtonTest, ReportsEachPressAndReleaseInTheFrameAfterIt) {
    Input input;
    int frame = 0;
    for (const auto& [actions, expected] : GetParam().frames) {
        for (char a : actions)
            a == 'P' ? input.OnScreen().PressButton("A") : input.OnScreen().ReleaseButton("A");
        // Taken before Update and read after it: the reference sees the new frame's state.
        const VirtualControls& controls = input.OnScreen();
        input.Update(InputState{});
        // The letters are joined in the fixed order D, H, U. A tap inside one frame reads "DU":
        // both edges are reported, but the button is no longer held, so there is no H.
        std::string seen = std::string(controls.GetButtonDown("A") ? "D" : "") +
                           (controls.GetButton("A") ? "H" : "") + (controls.GetButtonUp("A") ? "U" : "");
        EXPECT_EQ(seen, expected) << "frame " << frame;
        ++frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualButtonTest,
    ::testing::Values(ButtonCase{"PressHoldRelease", {{"P", "DH"}, {"", "H"}, {"R", "U"}, {"", ""}}},
                      ButtonCase{"TapWithinOneFrame", {{"PR", "DU"}, {"", ""}}},
                      ButtonCase{"RepeatedPressIsOnePress", {{"P", "DH"}, {"P", "H"}, {"RR", "U"}}},
                      ButtonCase{"ReleaseOfAFreeButtonIsNothing", {{"R", ""}}}),
    [](const auto& info) { return info.param.name; });

TEST(VirtualControlsTest, ChangesShowFromTheNextFrameAndAxesKeepTheirValue) {
    Input input;
    VirtualControls& controls = input.OnScreen();
    controls.SetAxis("Horizontal", -0.4f);
    controls.PressButton("A");
    // Still the idle values, since no Update has run since the calls above.
    EXPECT_EQ(controls.GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(controls.GetButton("A"));
    input.Update(InputState{});
    EXPECT_EQ(controls.GetAxis("Horizontal"), -0.4f);
    EXPECT_TRUE(controls.GetButtonDown("A"));
    input.Update(InputState{});
    // SetAxis was not called again for this frame, so the value is the one kept from before.
    EXPECT_EQ(controls.GetAxis("Horizontal"), -0.4f);
}

TEST(VirtualControlsTest, NamesNothingSetReadIdle) {
    Input input;
    input.OnScreen().PressButton("A");
    input.Update(InputState{});
    const VirtualControls& controls = input.OnScreen();
    EXPECT_EQ(controls.GetAxis("Vertical"), 0.0f);
    // Names are case-sensitive: "A" is held here, "a" was never set.
    EXPECT_FALSE(controls.GetButton("a"));
    EXPECT_FALSE(controls.GetButtonDown("B"));
    EXPECT_FALSE(controls.GetButtonUp("B"));
}

}  // namespace
}  // namespace Engine
