// The weather panel as the scene's weather refresh opens it: the previous picture alone, then a cross-fade
// to the new one on "CV_WEATHER_CLOSE".

#include <gtest/gtest.h>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "engine/ui/UIWidget.h"
#include "screens/weather/UIWeather.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

class UIWeatherTest : public PanelFixture {
protected:
    // Lists the alphas in the order of WeatherArr, so an index in the result is the weather state
    // whose picture it belongs to.
    static std::vector<float> Alphas(const UIWeather& panel) {
        std::vector<float> out;
        for (const auto& picture : panel.WeatherArr)
            out.push_back(picture->GetComponent<Engine::UIWidget>()->Alpha());
        return out;
    }
};

TEST_F(UIWeatherTest, ShowsThePreviousPictureAndCrossFadesToTheNewOne) {
    // The first argument is the new state, the second the previous one: picture 1 shows at first
    // and picture 2 after the fade.
    auto* panel = dynamic_cast<UIWeather*>(Service().OpenUI(UIName::UIWeather, {int32_t{2}, int32_t{1}}));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->WeatherArr.size(), 4u);
    engine->Step();
    EXPECT_EQ(Alphas(*panel), (std::vector<float>{0, 1, 0, 0}));
    Kestrel::Game::Notify(ZephEventType::CV_WEATHER_CLOSE);
    // WeatherTime * 30 frames of 1/60 s are half the fade, so both pictures should stand near 0.5.
    engine->Step(static_cast<int>(ZephConfig::WeatherTime * 30), 1.0f / 60);
    const std::vector<float> half = Alphas(*panel);
    EXPECT_NEAR(half[1], 0.5f, 0.05f);
    EXPECT_NEAR(half[2], 0.5f, 0.05f);
    // Brings the total to 70/60 of WeatherTime, past the end, where the alphas must be exactly 0
    // and 1.
    engine->Step(static_cast<int>(ZephConfig::WeatherTime * 40), 1.0f / 60);
    EXPECT_EQ(Alphas(*panel), (std::vector<float>{0, 0, 1, 0}));
}

TEST_F(UIWeatherTest, AStateWithoutAPictureShowsNone) {
    // Previous state 7 lies beyond the four pictures: nothing is shown and nothing fades out, but
    // the close event still fades picture 0 in.
    auto* panel = dynamic_cast<UIWeather*>(Service().OpenUI(UIName::UIWeather, {int32_t{0}, int32_t{7}}));
    ASSERT_TRUE(panel);
    engine->Step();
    EXPECT_EQ(Alphas(*panel), (std::vector<float>{0, 0, 0, 0}));
    Kestrel::Game::Notify(ZephEventType::CV_WEATHER_CLOSE);
    engine->Step(240);
    EXPECT_EQ(Alphas(*panel), (std::vector<float>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace UITest
