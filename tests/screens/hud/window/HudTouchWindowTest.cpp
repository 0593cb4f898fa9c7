// The HUD's touch controls drawn in a window under the virtual display CI starts (xvfb-run): in the touch
// layout, while the player may move, the joystick stands in the bottom-left corner and the interact and
// speed-up buttons in the bottom-right one; when the player may not move they go. The frame is saved as
// a picture beside the test's temporary files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "screens/hud/UIGame.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class HudTouchWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~HudTouchWindowTest() override {
        ZephConfig::IsPlayerControllable = false;
        ZephConfig::setupConfig = saved;
    }
    // Pixels that differ between two frames within a rectangle from the bottom left, a fraction of the window.
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, float x0, float x1, float y1) const {
        const Engine::Resolution size = platform->LastFrameSize();
        int n = 0;
        for (int y = 0; y < static_cast<int>(y1 * static_cast<float>(size.height)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(size.width));
                 x < static_cast<int>(x1 * static_cast<float>(size.width)); ++x) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]) > 40;
            }
        return n;
    }

    std::shared_ptr<SetupConfig> saved;
};

TEST_F(HudTouchWindowTest, InTheTouchLayoutTheJoystickAndTheButtonsStandInTheBottomCorners) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    saved = ZephConfig::setupConfig;
    auto mobile = saved ? std::make_shared<SetupConfig>(*saved) : std::make_shared<SetupConfig>();
    mobile->mobileMode = true;
    ZephConfig::setupConfig = mobile;
    ZephConfig::IsPlayerControllable = true;
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIGame));
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    const std::vector<uint8_t> shown = platform->LastFrame();
    const auto path = std::filesystem::path(::testing::TempDir()) / "hud-touch.png";
    EXPECT_TRUE(platform->SaveLastFrame(path).ok());
    std::cout << "saved " << path.string() << "\n";

    ZephConfig::IsPlayerControllable = false;
    for (int i = 0; i < 2; ++i) runtime->RunFrame();
    const std::vector<uint8_t> hidden = platform->LastFrame();
    EXPECT_GT(Changed(shown, hidden, 0, 0.3f, 0.45f), 20000) << "the joystick";
    EXPECT_GT(Changed(shown, hidden, 0.7f, 1, 0.45f), 15000) << "the interact and speed-up buttons";
    EXPECT_LT(Changed(shown, hidden, 0.3f, 0.7f, 0.3f), 200) << "nothing between them";
}

}  // namespace
