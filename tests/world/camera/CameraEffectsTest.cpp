// The scene camera's drawn filters: the weather grading and the blue-moon tint on the role camera, and
// the filters camera effects open with the settings they open with, their animations, and closing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/render/BlockGlitchFilter.h"
#include "engine/render/BloodFilter.h"
#include "engine/render/BloodHitFilter.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/BlurHoleFilter.h"
#include "engine/render/BrokenScreenFilter.h"
#include "engine/render/CelShadingFilter.h"
#include "engine/render/ChromaticTvFilter.h"
#include "engine/render/ColorAdjustFilter.h"
#include "engine/render/ColorGlowFilter.h"
#include "engine/render/EarthquakeFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/FilmGrainFilter.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/GlitchFilter.h"
#include "engine/render/LensRainFilter.h"
#include "engine/render/MovieBlurFilter.h"
#include "engine/render/NoiseBlurFilter.h"
#include "engine/render/SpotLightFilter.h"
#include "engine/render/SteamBlurFilter.h"
#include "engine/render/ThermalVisionFilter.h"
#include "engine/render/Tv50sFilter.h"
#include "engine/render/Tv80sFilter.h"
#include "engine/render/TvNoiseFilter.h"
#include "engine/render/WaterdropFilter.h"
#include "engine/ui/events/UICamera.h"
#include "story/movies/operations/CameraOperation.h"
#include "ui/UIService.h"
#include "world/camera/CameraEffectFilters.h"
#include "world/camera/CameraFixture.h"

namespace StoryTest {
namespace {

// Runs `check` on the component as an F, failing when it is not one.
template <class F>
std::function<void(Engine::Component&)> As(std::function<void(F&)> check) {
    // The returned function holds its own copy of the check, so it can stay in a case table after
    // the lambda passed in is gone.
    return [check](Engine::Component& c) {
        auto* filter = dynamic_cast<F*>(&c);
        // A failed assertion returns from this lambda only: the check is skipped, so it never gets
        // a null filter, while the calling test goes on to its next case. The message names the
        // component's real type.
        ASSERT_TRUE(filter) << typeid(c).name();
        check(*filter);
    };
}

// Each test works on the role camera of a started game. It changes weather, map, save flags or an
// operation, calls the camera manager, and reads the components found on the camera's object.
// Effects are opened with an operation but looked up and closed by their effect value, and those
// that animate need frames to pass through Step.
class CameraEffectsTest : public CameraFixture {
protected:
    ~CameraEffectsTest() override {
        // These are static and would carry over into the next test. This body runs before the base
        // fixture is torn down.
        MapMgr::weatherCur = EMapWeather::白天;
        MapMgr::nowMapId = EGameMap{};
        UIService::uiCamera.Reset();
    }
    // Only the effect is set, so a test must fill in the fades or rain settings it needs before
    // calling OpenEffect. The pointer is shared, which lets a test look at the same operation
    // after the camera has worked on it.
    static std::shared_ptr<CameraOperation> Effect(ECameraEffect effect) {
        auto op = std::make_shared<CameraOperation>();
        op->cameraEffect = effect;
        return op;
    }
    Engine::SceneObject& Role() const { return camera->roleCamera->GetSceneObject(); }
    // Looked up afresh on each call, and null as long as no tint has been added to the role
    // camera.
    Engine::ColorAdjustFilter* Tint() const { return Role().GetComponent<Engine::ColorAdjustFilter>(); }
};

TEST_F(CameraEffectsTest, TheWeatherGradingReachesTheRoleCamerasFilter) {
    ASSERT_TRUE(camera->saturationFilter);
    EXPECT_EQ(&camera->saturationFilter->GetSceneObject(), &Role());
    struct Case {
        EMapWeather weather;
        EGameMap map;
        bool seductive;
        float brightness, saturation, contrast;
    };
    // The evening and overcast rows share a weather but differ in map or flag, which shows that
    // weather alone does not decide the grading. The last two rows differ only in the flag, and it
    // replaces 1.05 and 1.1 by 0.9 and 1.0.
    const Case cases[] = {
        {EMapWeather::白天, EGameMap::家, false, 1.0f, 1.0f, 1.1f},
        {EMapWeather::傍晚, EGameMap::步行街, false, 1.1f, 1.0f, 1.05f},
        {EMapWeather::傍晚, EGameMap::广播室, false, 1.0f, 0.8f, 1.1f},
        {EMapWeather::夜晚, EGameMap::家, false, 1.0f, 1.0f, 1.05f},
        {EMapWeather::阴天, EGameMap::步行街, false, 1.05f, 1.0f, 1.1f},
        {EMapWeather::阴天, EGameMap::步行街, true, 0.9f, 1.0f, 1.0f},
    };
    // One camera goes through the rows in order, so each update must overwrite whatever the row
    // before left, such as a saturation of 0.8 going back to 1.
    for (const Case& c : cases) {
        MapMgr::weatherCur = c.weather;
        MapMgr::nowMapId = c.map;
        proxy->saveData->seductiveCamera = c.seductive;
        camera->UpdateWeather();
        // Weather times 100 plus map, to tell from one number which row failed.
        SCOPED_TRACE(static_cast<int>(c.weather) * 100 + static_cast<int>(c.map));
        EXPECT_FLOAT_EQ(camera->saturationFilter->brightness, c.brightness);
        EXPECT_FLOAT_EQ(camera->saturationFilter->saturation, c.saturation);
        EXPECT_FLOAT_EQ(camera->saturationFilter->contrast, c.contrast);
    }
    // Six updates must reuse the one filter; adding another each time would grade the picture
    // repeatedly.
    EXPECT_EQ(Role().GetComponents<Engine::ColorGradingFilter>().size(), 1u);
}

TEST_F(CameraEffectsTest, TheSeductiveFlagSwitchesTheBlueMoonTintOffAndOnAgain) {
    camera->UpdateWeather();
    EXPECT_EQ(Tint(), nullptr) << "no tint is made to be switched off";
    // The first round creates the tint, the second disables it and the third enables it again.
    for (const bool seductive : {true, false, true}) {
        proxy->saveData->seductiveCamera = seductive;
        camera->UpdateWeather();
        ASSERT_TRUE(Tint());
        // Switching off leaves the component in place, merely disabled, so its preset and fade can
        // still be read in the second round.
        EXPECT_EQ(Tint()->Enabled(), seductive);
        EXPECT_EQ(Tint()->preset, Engine::ColorAdjustPreset::BlueMoon);
        EXPECT_FLOAT_EQ(Tint()->fade, 0.6f);
    }
    // Still a single component after the third round, so switching on again does not add a second
    // tint.
    EXPECT_EQ(Role().GetComponents<Engine::ColorAdjustFilter>().size(), 1u);
}

TEST_F(CameraEffectsTest, EachEffectOpensItsFilterWithItsSettingsAndClosingDestroysIt) {
    struct Case {
        ECameraEffect effect;
        // Checks the open filter's settings.
        std::function<void(Engine::Component&)> check;
    };
    // An entry with an empty check still tests something: As fails unless the filter opened for
    // that effect has the listed type.
    const Case cases[] = {
        {ECameraEffect::Blue_bloom, As<Engine::BloomFilter>([](Engine::BloomFilter& f) {
             EXPECT_FLOAT_EQ(f.amount, 1.5f);
             EXPECT_FLOAT_EQ(f.glow, 0.4f);
         })},
        {ECameraEffect::Atmosphere_rain, As<Engine::LensRainFilter>([](Engine::LensRainFilter& f) {
             EXPECT_FLOAT_EQ(f.fade, 0.54f);
             // This and the speed below come from the operation filled in by the loop; the other
             // rain values are set by the effect itself.
             EXPECT_FLOAT_EQ(f.intensity, 0.3f);
             EXPECT_FLOAT_EQ(f.directionX, 0.095f);
             EXPECT_FLOAT_EQ(f.size, 1.3f);
             EXPECT_FLOAT_EQ(f.speed, 0.7f);
             EXPECT_FLOAT_EQ(f.distortion, 0.043f);
             EXPECT_FALSE(f.stormFlashes);
         })},
        {ECameraEffect::Tv_chromatical, As<Engine::ChromaticTvFilter>([](Engine::ChromaticTvFilter& f) {
             EXPECT_FLOAT_EQ(f.intensity, 1);
             EXPECT_FLOAT_EQ(f.speed, 2);
         })},
        {ECameraEffect::Drawing_cellshading, As<Engine::CelShadingFilter>([](Engine::CelShadingFilter&) {})},
        {ECameraEffect::FX_spot, As<Engine::SpotLightFilter>([](Engine::SpotLightFilter&) {})},
        {ECameraEffect::FX_glitch1, As<Engine::GlitchFilter>([](Engine::GlitchFilter&) {})},
        {ECameraEffect::Newglitch3, As<Engine::BlockGlitchFilter>([](Engine::BlockGlitchFilter&) {})},
        {ECameraEffect::Glow_glow_color, As<Engine::ColorGlowFilter>([](Engine::ColorGlowFilter&) {})},
        {ECameraEffect::Tv_50s, As<Engine::Tv50sFilter>([](Engine::Tv50sFilter&) {})},
        {ECameraEffect::Tv_80s, As<Engine::Tv80sFilter>([](Engine::Tv80sFilter&) {})},
        {ECameraEffect::Noise_TV, As<Engine::TvNoiseFilter>([](Engine::TvNoiseFilter&) {})},
        {ECameraEffect::Blur_movie, As<Engine::MovieBlurFilter>([](Engine::MovieBlurFilter& f) {
             EXPECT_FLOAT_EQ(f.factor, 400);
             EXPECT_TRUE(f.fast);
         })},
        {ECameraEffect::EyeEffect,
         As<Engine::EyeFilter>([](Engine::EyeFilter& f) { EXPECT_FLOAT_EQ(f.smoothing, 0.03f); })},
        {ECameraEffect::Film_grain, As<Engine::FilmGrainFilter>([](Engine::FilmGrainFilter&) {})},
        {ECameraEffect::Blur_blurry, As<Engine::GaussianBlurFilter>([](Engine::GaussianBlurFilter&) {})},
        {ECameraEffect::Blood, As<Engine::BloodFilter>([](Engine::BloodFilter&) {})},
        {ECameraEffect::Blood_hit, As<Engine::BloodHitFilter>([](Engine::BloodHitFilter& f) {
             EXPECT_FLOAT_EQ(f.leftHit, 0);
             EXPECT_FLOAT_EQ(f.fullHit, 1);
         })},
        {ECameraEffect::Waterdrop, As<Engine::WaterdropFilter>([](Engine::WaterdropFilter&) {})},
        {ECameraEffect::Blurhole, As<Engine::BlurHoleFilter>([](Engine::BlurHoleFilter&) {})},
        {ECameraEffect::Blur_noise, As<Engine::NoiseBlurFilter>([](Engine::NoiseBlurFilter&) {})},
        {ECameraEffect::Blur_steam, As<Engine::SteamBlurFilter>([](Engine::SteamBlurFilter&) {})},
        {ECameraEffect::Broken_screen, As<Engine::BrokenScreenFilter>([](Engine::BrokenScreenFilter&) {})},
        {ECameraEffect::Classic, As<Engine::ThermalVisionFilter>([](Engine::ThermalVisionFilter&) {})},
        {ECameraEffect::EarthQuake, As<Engine::EarthquakeFilter>([](Engine::EarthquakeFilter&) {})},
    };
    // Some effects put their filter on the UI's camera instead of the role camera, so one has to
    // exist before the loop opens them.
    Engine::SceneObject& ui = engine->GetWorld().CreateObject("UICamera");
    UIService::uiCamera = &ui.AddComponent<Engine::UICamera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.effect));
        auto op = Effect(c.effect);
        // Set on every operation for simplicity; of the checks above, only the rain's reads them.
        op->rainIntensity = 0.3f;
        op->rainSpeed = 0.7f;
        camera->OpenEffect(op);
        Engine::Component* filter = camera->OpenFilter(c.effect);
        // Ends the whole test if nothing opened, since the lines below use the filter.
        ASSERT_TRUE(filter);
        c.check(*filter);
        // Exactly one of the two cameras is right for an effect, so a filter drawn over the UI by
        // mistake fails here, as does one missing from it.
        EXPECT_EQ(&filter->GetSceneObject(), CoversUI(c.effect) ? &ui : &Role());
        // A Ref turns false once its component is destroyed, which the raw pointer could not show.
        const Engine::Ref<Engine::Component> held = filter;
        camera->CloseEffect(c.effect);
        // Gives the destruction a frame to take place before the Ref is read.
        Step();
        EXPECT_FALSE(held) << "closing destroys the filter";
        EXPECT_EQ(camera->OpenFilter(c.effect), nullptr);
    }
    // A number no effect has (a newer movie, a damaged file) opens nothing.
    const size_t before = Role().GetComponents<Engine::Component>().size();
    camera->OpenEffect(Effect(static_cast<ECameraEffect>(99)));
    EXPECT_EQ(camera->OpenFilter(static_cast<ECameraEffect>(99)), nullptr);
    // Counts components of every type, so a stray filter of whatever kind would show.
    EXPECT_EQ(Role().GetComponents<Engine::Component>().size(), before);
}

TEST_F(CameraEffectsTest, TheMovieBlurStepsItsRadiusAndClosesWhenItFadesOut) {
    auto in = Effect(ECameraEffect::Blur_movie);
    // Both ends lie outside the range on purpose. The limits are written back into the operation
    // itself, so whoever holds it sees the corrected values.
    in->fadeLeft = -50;
    in->fadeRight = 5000;
    camera->OpenEffect(in);
    EXPECT_EQ(in->fadeLeft, 0) << "held to 0..1000 in the operation";
    EXPECT_EQ(in->fadeRight, 1000);
    auto* blur = dynamic_cast<Engine::MovieBlurFilter*>(camera->OpenFilter(ECameraEffect::Blur_movie));
    ASSERT_TRUE(blur);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        // Far more frames than the few steps need, so the loop also shows that the radius stays
        // put after the last one.
        Step();
        // Sampled after each frame, so a radius that overshot the end and was then pulled back
        // would be caught too.
        highest = std::max(highest, blur->radius);
    }
    // The next step would be 1200, beyond the end of 1000, so the radius rests at 900 and never
    // reaches the end itself.
    EXPECT_FLOAT_EQ(blur->radius, 900) << "0, 300, 600, 900, then past the end";
    EXPECT_FLOAT_EQ(highest, 900);

    auto out = Effect(ECameraEffect::Blur_movie);
    // Opened while the first blur still stands at 900. The two ends being equal is what asks for a
    // fade out, whatever their value.
    out->fadeLeft = 600;
    out->fadeRight = 600;
    camera->OpenEffect(out);
    Step(60);
    EXPECT_EQ(camera->OpenFilter(ECameraEffect::Blur_movie), nullptr) << "equal ends fade out and close";
    // Neither operation remains, so closing also clears the one that opened the blur at first.
    EXPECT_TRUE(camera->currentOperationList.empty());
}

TEST_F(CameraEffectsTest, TheEyeOpensAndClosesOrShutsAndStays) {
    auto open = Effect(ECameraEffect::EyeEffect);
    // With this fade type the eye opens; the other one, used below, shuts it.
    open->fadeType = EFadeType::淡出;
    camera->OpenEffect(open);
    auto* eye = dynamic_cast<Engine::EyeFilter*>(camera->OpenFilter(ECameraEffect::EyeEffect));
    ASSERT_TRUE(eye);
    EXPECT_FLOAT_EQ(eye->size, 0) << "starts shut";
    // Two frames are enough to see it partly open, while the filter still exists and may be read.
    Step(2);
    EXPECT_GT(eye->size, 0);
    Step(20);
    // From here on the old pointer must not be read; it is fetched again after the next opening.
    EXPECT_EQ(camera->OpenFilter(ECameraEffect::EyeEffect), nullptr) << "fully open, the effect closes";
    EXPECT_TRUE(camera->currentOperationList.empty()) << "a map saved now does not open it again";

    auto shut = Effect(ECameraEffect::EyeEffect);
    shut->fadeType = EFadeType::淡入;
    camera->OpenEffect(shut);
    eye = dynamic_cast<Engine::EyeFilter*>(camera->OpenFilter(ECameraEffect::EyeEffect));
    ASSERT_TRUE(eye);
    EXPECT_FLOAT_EQ(eye->size, 0.8f);
    // Enough frames to go from 0.8 past 0 and then show that the size stops falling.
    Step(20);
    // The same filter must still be there, unlike after opening, where reaching the end closes the
    // effect.
    ASSERT_EQ(camera->OpenFilter(ECameraEffect::EyeEffect), eye) << "a shut eye stays";
    EXPECT_LT(eye->size, 0);
    // The size is not held at 0: the last step may carry it below, and the bound allows for less
    // than 0.25.
    EXPECT_GT(eye->size, -0.25f) << "one step below 0";
    // Its effect is still open, so the operation stays listed.
    EXPECT_EQ(camera->currentOperationList.size(), 1u);
}

TEST_F(CameraEffectsTest, SetSaturationGradesByHandUntilTheWeatherGradesAgain) {
    // The arguments are brightness, saturation and contrast, in that order.
    camera->SetSaturation(0.5f, 0.25f, 2);
    EXPECT_FLOAT_EQ(camera->saturationFilter->brightness, 0.5f);
    EXPECT_FLOAT_EQ(camera->saturationFilter->saturation, 0.25f);
    EXPECT_FLOAT_EQ(camera->saturationFilter->contrast, 2);
    MapMgr::weatherCur = EMapWeather::白天;
    // Values set by hand are not protected: the next weather update replaces them.
    camera->UpdateWeather();
    EXPECT_FLOAT_EQ(camera->saturationFilter->saturation, 1);
    EXPECT_FLOAT_EQ(camera->saturationFilter->contrast, 1.1f);
}

}  // namespace
}  // namespace StoryTest
