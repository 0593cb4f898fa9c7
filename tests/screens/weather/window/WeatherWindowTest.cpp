// The weather and timer panels in a window under the virtual display CI starts (xvfb-run): the weather
// picture of the previous time of day fills the screen and cross-fades to the new one; the timer's
// labels are drawn in debug mode only. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "engine/ui/UIRoot.h"
#include "screens/weather/UITimer.h"
#include "story/tasks/NormalTask.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using EngineTest::PixelsNear;
using EngineTest::Rgb;

class WeatherWindowTest : public EngineTest::SampleWindowTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return PixelsNear(*platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour,
                          units);
    }
};

TEST_F(WeatherWindowTest, ThePreviousSkyFillsTheScreenAndFadesIntoTheNewOne) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    // The houses of the dusk and night pictures, low on the screen.
    const Rgb duskHouses{44, 38, 56}, nightHouses{18, 18, 30};
    const std::array<float, 4> street{-960, 960, -540, -300};
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIWeather, {int32_t{2}, int32_t{1}}));
    Frames(3);
    EXPECT_TRUE(platform->SaveLastFrame("weather-dusk.png").ok());
    EXPECT_GT(Near(duskHouses, street), 300000u);
    EXPECT_EQ(Near(nightHouses, street), 0u);

    Kestrel::Game::Notify(ZephEventType::CV_WEATHER_CLOSE);
    Frames(static_cast<int>(ZephConfig::WeatherTime * 60) + 10);
    EXPECT_TRUE(platform->SaveLastFrame("weather-night.png").ok());
    EXPECT_GT(Near(nightHouses, street), 300000u);
    EXPECT_EQ(Near(duskHouses, street), 0u);
}

TEST_F(WeatherWindowTest, TheTimerIsDrawnInDebugModeOnly) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    auto wait = std::make_shared<JustWaitTime>();
    wait->delaytime = 30;
    auto task = std::make_shared<NormalTask>();
    task->tname = "等车";
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UITimer, {wait, std::shared_ptr<Task>(task)}));
    // The task's name in white and the time left in yellow, top left.
    const Rgb white{255, 255, 255}, yellow{255, 230, 128};
    const std::array<float, 4> corner{-960, -400, 400, 520};
    Frames(3);
    EXPECT_EQ(Near(white, corner) + Near(yellow, corner), 0u);
    ZephConfig::showDebug = true;
    Frames(3);
    ZephConfig::showDebug = false;
    EXPECT_TRUE(platform->SaveLastFrame("timer-debug.png").ok());
    EXPECT_GT(Near(white, corner), 50u);
    EXPECT_GT(Near(yellow, corner), 50u);
}

}  // namespace
