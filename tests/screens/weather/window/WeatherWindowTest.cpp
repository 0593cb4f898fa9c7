// The weather and timer panels in a window under the virtual display CI starts (xvfb-run): the weather
// picture of the previous time of day fills the screen and cross-fades to the new one; the timer's
// labels are drawn in debug mode only; the time bar uncovers its strip up to its value, its point at the
// value's place. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRoot.h"
#include "screens/weather/PointSlider.h"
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

TEST_F(WeatherWindowTest, TheTimeBarUncoversItsStripUpToItsValueWithThePointAtItsEnd) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    UIBase* panel = UIService::Instance().OpenUI(UIName::UIWeather, {int32_t{0}, int32_t{0}});
    ASSERT_TRUE(panel);
    Engine::Transform* fillAt = panel->GetTransform().Find("时间条/Slider/Fill Area/Fill");
    ASSERT_TRUE(fillAt);
    auto* fill = fillAt->GetSceneObject().GetComponent<PointSlider>();
    ASSERT_TRUE(fill);
    // The bar runs from -600 to 600 at -470; its strip is day on the left half and night on the right.
    const Rgb day{255, 206, 112}, night{96, 120, 208}, point{255, 255, 255};
    const auto along = [](float from, float to) { return std::array<float, 4>{from, to, -474, -466}; };
    const auto pointAt = [](float x) { return std::array<float, 4>{x - 10, x + 10, -480, -460}; };
    Frames(3);
    EXPECT_EQ(Near(day, along(-600, 600)) + Near(point, pointAt(-600)), 0u) << "hidden until the bar moves";

    fill->UpdateValue(0.3f);
    Frames(3);
    EXPECT_TRUE(platform->SaveLastFrame("weather-bar-0.3.png").ok());
    EXPECT_GT(Near(day, along(-590, -270)), 1000u);
    EXPECT_EQ(Near(night, along(-600, 600)), 0u) << "a squeezed strip would show its night half";
    EXPECT_EQ(Near(day, along(-220, 600)), 0u);
    EXPECT_GT(Near(point, pointAt(-240)), 100u);
    EXPECT_EQ(Near(point, pointAt(360)), 0u);

    fill->UpdateValue(0.8f);
    Frames(3);
    EXPECT_TRUE(platform->SaveLastFrame("weather-bar-0.8.png").ok());
    EXPECT_GT(Near(day, along(-590, -10)), 1000u);
    EXPECT_EQ(Near(night, along(-590, -20)), 0u) << "the strip's halves keep their places";
    EXPECT_GT(Near(night, along(20, 330)), 1000u);
    EXPECT_EQ(Near(night, along(390, 600)), 0u);
    EXPECT_GT(Near(point, pointAt(360)), 100u);
    EXPECT_EQ(Near(point, pointAt(-240)), 0u);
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
