// The scene camera's effects drawn in a real window over the sample's home: a movie blurs the picture and
// sharpens it again, shuts the eye and opens it, and ends with neither on screen; the weather grading
// changes the picture's colours as its rows say. The frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ColorGradingFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/MovieBlurFilter.h"
#include "engine/time/Time.h"
#include "story/movies/EventMgr.h"
#include "story/movies/RunNeed.h"
#include "story/movies/operations/CameraOperation.h"
#include "support/SampleWindow.h"
#include "world/SceneCameraMgr.h"

namespace {

using namespace Zeph;

std::shared_ptr<BaseEvent> EffectStep(ECameraEffect effect, float runTime,
                                      const std::function<void(CameraOperation&)>& set) {
    auto step = std::make_shared<CameraOperation>();
    step->type = MyEventType::相机;
    step->eCameraOperation = ECameraOperation::镜头特效;
    step->onOff = EOnOff::开启;
    step->cameraEffect = effect;
    step->RunTime = runTime;
    step->bools.Set(BaseEvent::kMainLine, true);
    set(*step);
    return step;
}

class SceneCameraEffectsWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~SceneCameraEffectsWindowTest() override { Engine::Time::SetTimeScale(1); }

    // The started game at home, its camera settled.
    SceneCameraMgr* AtHome() {
        if (!StartGame()) return nullptr;
        MapMgr* maps = GameFacade::GetMapMgr();
        if (!maps) return nullptr;
        maps->ChangeMap(EGameMap::家, false, {});
        for (int i = 0; i < 120 && !MapMgr::MapIsValid; ++i) Frames(1);
        Frames(5);
        return GameFacade::GetCameraMgr();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    // Frames until the condition holds, at most `limit`; whether it held.
    bool FramesUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    std::vector<uint8_t> Shot(const std::string& name) const {
        const auto saved = std::filesystem::path(::testing::TempDir()) / (name + ".png");
        EXPECT_TRUE(platform->SaveLastFrame(saved).ok()) << saved;
        return platform->LastFrame();
    }
    size_t Pixels() const {
        const Engine::Resolution size = platform->LastFrameSize();
        return static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    }
    static int Luma(const std::vector<uint8_t>& frame, size_t pixel) {
        const size_t at = pixel * 4;
        return (frame[at] * 3 + frame[at + 1] * 6 + frame[at + 2]) / 10;
    }
    // The mean square of the brightness step from a pixel to its right-hand neighbour: a blur spreads a
    // step over many small ones, which lowers it.
    double Sharpness(const std::vector<uint8_t>& frame) const {
        const size_t width = static_cast<size_t>(platform->LastFrameSize().width);
        double sum = 0;
        for (size_t p = 0; p + 1 < Pixels(); ++p)
            if ((p + 1) % width != 0) {
                const int step = Luma(frame, p + 1) - Luma(frame, p);
                sum += step * step;
            }
        return sum / static_cast<double>(Pixels());
    }
    double MeanLuma(const std::vector<uint8_t>& frame) const {
        double sum = 0;
        for (size_t p = 0; p < Pixels(); ++p) sum += Luma(frame, p);
        return sum / static_cast<double>(Pixels());
    }
    // How far the colours stand from grey: the mean of the largest channel less the smallest.
    double Colourfulness(const std::vector<uint8_t>& frame) const {
        double sum = 0;
        for (size_t p = 0; p < Pixels(); ++p) {
            const uint8_t* c = &frame[p * 4];
            sum += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        }
        return sum / static_cast<double>(Pixels());
    }
};

TEST_F(SceneCameraEffectsWindowTest, AMovieBlursAndShutsTheEyeAndEndsWithNeitherOnScreen) {
    SceneCameraMgr* camera = AtHome();
    ASSERT_TRUE(camera);
    const std::vector<uint8_t> plain = Shot("plain");
    const double plainSharpness = Sharpness(plain), plainLuma = MeanLuma(plain);
    ASSERT_GT(plainSharpness, 10) << "the home has edges to blur";
    ASSERT_GT(plainLuma, 20);

    auto rn = std::make_shared<RunNeed>();
    rn->events = {
        EffectStep(ECameraEffect::Blur_movie, 1.5f,
                   [](CameraOperation& op) {
                       op.fadeLeft = 0;
                       op.fadeRight = 900;
                   }),
        EffectStep(ECameraEffect::Blur_movie, 1.6f,
                   [](CameraOperation& op) {
                       op.fadeLeft = 900;
                       op.fadeRight = 0;
                   }),
        EffectStep(ECameraEffect::EyeEffect, 0.5f,
                   [](CameraOperation& op) { op.fadeType = EFadeType::淡入; }),
        EffectStep(ECameraEffect::EyeEffect, 0.5f,
                   [](CameraOperation& op) { op.fadeType = EFadeType::淡出; }),
    };
    auto ended = std::make_shared<bool>(false);
    rn->action = [ended] { *ended = true; };
    ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));

    const auto blur = [camera] {
        return dynamic_cast<Engine::MovieBlurFilter*>(camera->OpenFilter(ECameraEffect::Blur_movie));
    };
    ASSERT_TRUE(FramesUntil([&] { return blur() && blur()->radius >= 900; }));
    Frames(1);
    const double blurred = Sharpness(Shot("blurred"));
    EXPECT_LT(blurred, plainSharpness * 0.2) << "plain " << plainSharpness;

    const auto eye = [camera] {
        return dynamic_cast<Engine::EyeFilter*>(camera->OpenFilter(ECameraEffect::EyeEffect));
    };
    ASSERT_TRUE(FramesUntil([&] { return eye() && eye()->size < 0; }));
    EXPECT_FALSE(blur()) << "the blur closed itself as it faded out";
    Frames(1);
    EXPECT_LT(MeanLuma(Shot("shut")), plainLuma * 0.1) << "plain " << plainLuma;

    ASSERT_TRUE(FramesUntil([&] { return *ended && !eye(); }));
    EXPECT_TRUE(camera->currentOperationList.empty()) << "nothing for a saved map to open again";
    Frames(2);
    const std::vector<uint8_t> after = Shot("after");
    EXPECT_NEAR(Sharpness(after), plainSharpness, plainSharpness * 0.1);
    EXPECT_NEAR(MeanLuma(after), plainLuma, plainLuma * 0.05);
}

TEST_F(SceneCameraEffectsWindowTest, TheEveningGradingIsDrawnAsItsRowsSay) {
    SceneCameraMgr* camera = AtHome();
    ASSERT_TRUE(camera && camera->saturationFilter);
    // Still frames: only the grading changes from one to the next.
    Engine::Time::SetTimeScale(0);
    const auto graded = [&](EMapWeather weather, EGameMap map, const char* name) {
        MapMgr::weatherCur = weather;
        MapMgr::nowMapId = map;
        camera->UpdateWeather();
        Frames(2);
        return Colourfulness(Shot(name));
    };
    const double day = graded(EMapWeather::白天, EGameMap::家, "day");
    ASSERT_GT(day, 5) << "the home has colours to grade";
    // At home the evening only softens the contrast a little (1.05 against the day's 1.1).
    const double homeEvening = graded(EMapWeather::傍晚, EGameMap::家, "evening");
    EXPECT_LT(homeEvening, day);
    EXPECT_GT(homeEvening, day * 0.9);
    // The sample has no broadcast room; the home graded by its evening row, the one that takes colour away
    // (saturation 0.8 at the day's contrast), shows the saturation drawn.
    const double broadcastEvening = graded(EMapWeather::傍晚, EGameMap::广播室, "broadcast-evening");
    EXPECT_NEAR(broadcastEvening, day * 0.8, day * 0.05);
}

}  // namespace
