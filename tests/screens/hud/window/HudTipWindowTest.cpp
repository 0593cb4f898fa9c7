// The HUD's key-hint bar drawn in a window under the virtual display CI starts (xvfb-run): the frame
// drawn right after the player takes up the gamepad shows the gamepad's round A and B keys where the
// keyboard's keys stood, and the keyboard row comes back with the keyboard. The frames are saved as
// pictures beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "screens/hud/UIGame.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class HudTipWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~HudTipWindowTest() override {
        ZephConfig::IsPlayerControllable = false;
        ZephConfig::handlerActive = false;
    }

    // Pixels of the bottom-right corner, `width` pixels wide, where the bar stands, whose colour passes the
    // test.
    template <class Colour>
    int CountCorner(Colour test, int width = 760) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        int n = 0;
        for (int y = 0; y < 140 && y < size.height; ++y)
            for (int x = std::max(0, size.width - width); x < size.width; ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += test(frame[at], frame[at + 1], frame[at + 2]);
            }
        return n;
    }
    int Green(int width = 760) const {
        return CountCorner([](int r, int g, int b) { return g > 140 && r < 100 && b < 110; }, width);
    }
    int Red() const {
        return CountCorner([](int r, int g, int b) { return r > 170 && g < 90 && b < 90; });
    }
    // The light faces of keyboard keys.
    int KeyCaps() const {
        return CountCorner([](int r, int g, int b) { return r > 225 && g > 225 && b > 200 && b < r - 4; });
    }
};

TEST_F(HudTipWindowTest, TheFrameAfterTakingUpTheGamepadShowsItsKeys) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    ZephConfig::IsPlayerControllable = true;
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIGame));
    ZephConfig::ActiveHandler(false);
    for (int i = 0; i < 30; ++i) runtime->RunFrame();  // past the panel's fade-in
    EngineTest::KeepFrame(*platform, "hud-tips-keyboard.png");
    EXPECT_EQ(Green(), 0);
    EXPECT_GT(KeyCaps(), 300);

    ZephConfig::ActiveHandler(true);
    runtime->RunFrame();
    EXPECT_GT(Green(), 200) << "the A key, in the very frame";
    EXPECT_GT(Red(), 200) << "the B key";
    runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "hud-tips-gamepad.png");
    EXPECT_GT(Green(), 200);
    EXPECT_LT(KeyCaps(), 50) << "no keyboard key left";

    ZephConfig::ActiveHandler(false);
    runtime->RunFrame();
    EXPECT_EQ(Green(), 0);
    EXPECT_GT(KeyCaps(), 300);
}

// The bar holds to the screen's bottom-right corner, not to the 16:9 frame: on a 21:9 window the last
// key, the A of the interact hint, stands in the window's last hundred pixels.
TEST_F(HudTipWindowTest, OnAWideWindowTheBarEndsAtTheWindowsRightEdge) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    platform->SetWindowSize({1680, 720});
    ZephConfig::IsPlayerControllable = true;
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIGame));
    ZephConfig::ActiveHandler(true);
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    ASSERT_EQ(platform->LastFrameSize(), (Engine::Resolution{1680, 720}));
    EngineTest::KeepFrame(*platform, "hud-tips-wide.png");
    EXPECT_GT(Green(100), 50);
}

}  // namespace
