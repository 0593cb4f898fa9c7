// The touch readers: the on-screen controls' buttons by name and the joystick's direction, none of
// which changes the active device.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/InputFixture.h"
#include "ui/TouchInput.h"

namespace Zeph {
namespace {

// Sets the on-screen controls directly and lets one frame pass before the readers are called.
// Buttons are followed from press through hold to release, the joystick by setting its axes, and
// both tests end by checking that the active device stayed put.
class TouchInputTest : public InputFixture {
protected:
    // What the touch HUD does while a frame runs; the readers see it in the next one.
    void HudFrame(const std::function<void(Engine::VirtualControls&)>& hud) {
        hud(Input().OnScreen());
        Frame();
    }
    // Relies on the fixture starting with keyboard and mouse active.
    void ExpectNoDeviceChange() {
        EXPECT_FALSE(ZephConfig::handlerActive);
        EXPECT_TRUE(ZephConfig::kbMouseActive);
        EXPECT_EQ(changes, 0);
    }
};

// The held and released readers are null for the buttons that have none.
struct ButtonCase {
    // Serves both as the button's name on the controls and as the test's name.
    std::string name;
    bool (*down)();
    bool (*held)();
    bool (*up)();
};

class TouchButtonTest : public TouchInputTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TouchButtonTest, ReadsTheNamedButton) {
    const ButtonCase& c = GetParam();
    // This button is pressed and never released, so the reader must ignore it for the whole test.
    const std::string other = c.name == "A" ? "B" : "A";
    HudFrame([&](Engine::VirtualControls& hud) { hud.PressButton(other); });
    EXPECT_FALSE(c.down());
    EXPECT_TRUE(!c.held || !c.held());

    HudFrame([&](Engine::VirtualControls& hud) { hud.PressButton(c.name); });
    EXPECT_TRUE(c.down());
    EXPECT_TRUE(!c.held || c.held());
    // Nothing changes in this frame, so the button is still held: down must end after one frame
    // while held lasts.
    HudFrame([](Engine::VirtualControls&) {});
    EXPECT_FALSE(c.down());
    EXPECT_TRUE(!c.held || c.held());
    HudFrame([&](Engine::VirtualControls& hud) { hud.ReleaseButton(c.name); });
    // A null reader passes by the short circuit; down has no such guard and must be set in every
    // case.
    EXPECT_TRUE(!c.up || c.up());
    EXPECT_TRUE(!c.held || !c.held());
    ExpectNoDeviceChange();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TouchButtonTest,
    ::testing::Values(ButtonCase{"A", &TouchInput::GetADown, &TouchInput::GetA, &TouchInput::GetAUp},
                      ButtonCase{"B", &TouchInput::GetBDown, &TouchInput::GetB, &TouchInput::GetBUp},
                      ButtonCase{"X", &TouchInput::GetXDown, &TouchInput::GetX, &TouchInput::GetXUp},
                      ButtonCase{"Y", &TouchInput::GetYDown, &TouchInput::GetY, &TouchInput::GetYUp},
                      ButtonCase{"RT", &TouchInput::GetRTDown, &TouchInput::GetRT, &TouchInput::GetRTUp},
                      ButtonCase{"LT", &TouchInput::GetLTDown, &TouchInput::GetLT, &TouchInput::GetLTUp},
                      ButtonCase{"LB", &TouchInput::GetLBDown, nullptr, nullptr},
                      ButtonCase{"RB", &TouchInput::GetRBDown, nullptr, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(TouchInputTest, TheJoystickGivesItsHorizontalDirectionOnly) {
    // Only the sign counts: 0.01 already gives a full 1 and -0.7 gives -1. The closing 0 shows
    // that the direction before it does not stick.
    const std::vector<std::pair<float, float>> cases = {{0.01f, 1.0f}, {-0.7f, -1.0f}, {0.0f, 0.0f}};
    for (const auto& [axis, direction] : cases) {
        // The axis is copied by an init-capture, since a structured binding cannot be captured by
        // name before C++20.
        HudFrame([axis = axis](Engine::VirtualControls& hud) {
            hud.SetAxis("Horizontal", axis);
            // Held at full in each case, so the 0 expected from GetJoystickV does not come from an
            // idle axis.
            hud.SetAxis("Vertical", 1.0f);
        });
        EXPECT_EQ(TouchInput::GetJoystickH(), direction) << axis;
        EXPECT_EQ(TouchInput::GetJoystickV(), 0.0f);
    }
    ExpectNoDeviceChange();
}

}  // namespace
}  // namespace Zeph
