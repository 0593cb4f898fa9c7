// The HUD's touch controls drawn in a window under the virtual display CI starts (xvfb-run): in the touch
// layout, while the player may move, the joystick stands in the bottom-left corner and the interact and
// speed-up buttons in the bottom-right one, round pictures with their marks; when the player may not move
// they go; the mouse, playing the finger, brings the joystick to where it presses. The frames are saved as
// pictures beside the test's temporary files.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "engine/input/Input.h"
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
    // Pixels that differ between two frames within a rectangle from the bottom left, a fraction of the
    // window.
    int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, float x0, float x1, float y1,
                float y0 = 0) const {
        const Engine::Resolution size = platform->LastFrameSize();
        int n = 0;
        for (int y = static_cast<int>(y0 * static_cast<float>(size.height));
             y < static_cast<int>(y1 * static_cast<float>(size.height)); ++y)
            for (int x = static_cast<int>(x0 * static_cast<float>(size.width));
                 x < static_cast<int>(x1 * static_cast<float>(size.width)); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) +
                         std::abs(a[at + 2] - b[at + 2]) >
                     40;
            }
        return n;
    }

    // The frame's pixel at (x, y) of the window, y up from the bottom.
    SDL_Color At(const std::vector<uint8_t>& frame, int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(platform->LastFrameSize().width) +
                           static_cast<size_t>(x)) *
                          4;
        return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
    }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = platform->Window().Id();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = platform->Window().Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void ShowTouchLayout() {
        saved = ZephConfig::setupConfig;
        auto mobile = saved ? std::make_shared<SetupConfig>(*saved) : std::make_shared<SetupConfig>();
        mobile->mobileMode = true;
        ZephConfig::setupConfig = mobile;
        ZephConfig::IsPlayerControllable = true;
        ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIGame));
        for (int i = 0; i < 30; ++i) runtime->RunFrame();
    }
    void Save(const char* name) {
        const auto path = std::filesystem::path(::testing::TempDir()) / name;
        EXPECT_TRUE(platform->SaveLastFrame(path).ok());
        std::cout << "saved " << path.string() << "\n";
    }

    std::shared_ptr<SetupConfig> saved;
};

TEST_F(HudTouchWindowTest, InTheTouchLayoutTheRoundJoystickAndButtonsStandInTheBottomCorners) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    ShowTouchLayout();
    const std::vector<uint8_t> shown = platform->LastFrame();
    Save("hud-touch.png");

    ZephConfig::IsPlayerControllable = false;
    for (int i = 0; i < 2; ++i) runtime->RunFrame();
    const std::vector<uint8_t> hidden = platform->LastFrame();
    EXPECT_GT(Changed(shown, hidden, 0, 0.3f, 0.45f), 20000) << "the joystick";
    EXPECT_GT(Changed(shown, hidden, 0.7f, 1, 0.45f), 15000) << "the interact and speed-up buttons";
    EXPECT_LT(Changed(shown, hidden, 0.3f, 0.7f, 0.3f), 200) << "nothing between them";

    // They are round pictures with their marks, clear around them. In window pixels the joystick's centre
    // is at (260, 240), the interact button's at (1700, 240) (greyed: nothing is in reach) and the
    // speed-up button's at (1500, 160).
    enum class Look { Clear, Light, Grey, Dark, Blue, White };
    struct Spot {
        const char* what;
        int x, y;
        Look look;
    };
    const Spot spots[] = {
        {"the knob's centre", 260, 240, Look::Light},
        {"the base's rim above the knob", 260, 364, Look::Light},
        {"the corner beside the base", 382, 362, Look::Clear},
        {"the greyed hand's palm", 1700, 218, Look::Grey},
        {"the greyed face beside the hand", 1750, 240, Look::Dark},
        {"the corner beside the interact button", 1780, 320, Look::Clear},
        {"the speed-up button's face", 1500, 198, Look::Blue},
        {"the speed-up button's first chevron", 1498, 160, Look::White},
        {"the corner beside the speed-up button", 1550, 210, Look::Clear},
    };
    for (const Spot& spot : spots) {
        const SDL_Color c = At(shown, spot.x, spot.y);
        const SDL_Color under = At(hidden, spot.x, spot.y);
        const int low = std::min({c.r, c.g, c.b}), high = std::max({c.r, c.g, c.b});
        const int away = std::abs(c.r - under.r) + std::abs(c.g - under.g) + std::abs(c.b - under.b);
        SCOPED_TRACE(std::string(spot.what) + ": " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                     std::to_string(c.b));
        switch (spot.look) {
            case Look::Clear:
                EXPECT_LT(away, 8) << "what lies under the controls shows";
                break;
            case Look::Light:
                EXPECT_GT(low, 120);
                EXPECT_LT(high - low, 30);
                break;
            case Look::Grey:
                EXPECT_GT(low, 120);
                EXPECT_LT(high, 200);
                EXPECT_LT(high - low, 15);
                break;
            case Look::Dark:
                EXPECT_GT(away, 90);
                EXPECT_LT(high, 110);
                EXPECT_LT(high - low, 15);
                break;
            case Look::Blue:
                EXPECT_GT(c.b, c.r + 60);
                break;
            case Look::White:
                EXPECT_GT(low, 220);
                break;
        }
    }
}

TEST_F(HudTouchWindowTest, TheMousePlayingTheFingerBringsTheJoystickWhereItPresses) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    runtime->GetInput().SetMouseAsTouch(true);
    ShowTouchLayout();
    const std::vector<uint8_t> before = platform->LastFrame();

    // The joystick rests about a fifth in from the left and a quarter up; the press lands higher and
    // further in, where only the clear touch area lies.
    Mouse(SDL_MOUSEMOTION, 560, 1080 - 430);
    Mouse(SDL_MOUSEBUTTONDOWN, 560, 1080 - 430);
    for (int i = 0; i < 3; ++i) runtime->RunFrame();
    const std::vector<uint8_t> pressed = platform->LastFrame();
    Save("hud-touch-pressed.png");
    EXPECT_GT(Changed(before, pressed, 0.22f, 0.36f, 0.52f, 0.28f), 20000) << "the joystick under the press";
    EXPECT_GT(Changed(before, pressed, 0.06f, 0.2f, 0.33f, 0.1f), 15000) << "gone from its place";
    EXPECT_LT(Changed(before, pressed, 0.6f, 1, 0.45f), 200) << "the buttons stay";

    Mouse(SDL_MOUSEBUTTONUP, 560, 1080 - 430);
    for (int i = 0; i < 3; ++i) runtime->RunFrame();
    EXPECT_LT(Changed(before, platform->LastFrame(), 0, 0.4f, 0.6f), 200) << "back in its place on release";
}

}  // namespace
