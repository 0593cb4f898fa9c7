// Image effects headless: settings out of range are held in range on the next frame, each with one
// warning per effect object and setting.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/BlockGlitchFilter.h"
#include "engine/render/BloodFilter.h"
#include "engine/render/BloodHitFilter.h"
#include "engine/render/BloomFilter.h"
#include "engine/render/BlurHoleFilter.h"
#include "engine/render/BrokenScreenFilter.h"
#include "engine/render/CelShadingFilter.h"
#include "engine/render/ColorAdjustFilter.h"
#include "engine/render/ColorGlowFilter.h"
#include "engine/render/ColorGradingFilter.h"
#include "engine/render/EarthquakeFilter.h"
#include "engine/render/EyeFilter.h"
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
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"

namespace {

// NaN answers false to every ordered comparison, so a range check written only as "below the
// minimum or above the maximum" lets it through. The table expects 0 for each NaN setting.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One setting of one effect: the value written to it, the value it must hold after a frame, and
// the warning that goes with the change.
struct Case {
    const char* warning;  // the start of the warning text
    // Adds the effect to the object, sets the setting to `bad`, and answers where the setting lives.
    std::function<float*(Engine::SceneObject&, float bad)> add;
    // Written before the first frame and again later, to tell a repeated correction from a
    // repeated warning.
    float bad;
    float held;
};

// Builds the `add` function of a case from a member pointer, from which the filter type is deduced
// as well. The pointer it returns leads into the component itself, so it may be used only while
// that component lives, and reading it after a step shows what the effect made of the value.
template <class F>
std::function<float*(Engine::SceneObject&, float)> Setting(float F::*field) {
    // The member pointer is captured by value because the table keeps this function long after
    // Setting has returned.
    return [field](Engine::SceneObject& object, float bad) {
        F& filter = object.AddComponent<F>();
        filter.*field = bad;
        return &(filter.*field);
    };
}

// The warning is matched as a prefix, so some entries end in a space: "size 0 " does not match a
// text that goes on as "size 0.5". A value past an end is held at that end, which need not be 0 or
// 1: darkness 1.5 becomes 1, a waterdrop size of 0 becomes 0.1, and a blur factor of 0 becomes 1.
const Case kCases[] = {
    {"BloodFilter: amount nan", Setting(&Engine::BloodFilter::amount), kNaN, 0},
    {"BloodFilter: darkness 1.5", Setting(&Engine::BloodFilter::darkness), 1.5f, 1},
    {"BloodHitFilter: leftHit -1", Setting(&Engine::BloodHitFilter::leftHit), -1, 0},
    {"BloodHitFilter: fullHit 3", Setting(&Engine::BloodHitFilter::fullHit), 3, 1},
    {"WaterdropFilter: size 0 ", Setting(&Engine::WaterdropFilter::size), 0, 0.1f},
    {"WaterdropFilter: speed 99", Setting(&Engine::WaterdropFilter::speed), 99, 10},
    {"BlurHoleFilter: radius -0.5", Setting(&Engine::BlurHoleFilter::radius), -0.5f, 0},
    {"BlurHoleFilter: spread 50", Setting(&Engine::BlurHoleFilter::spread), 50, 10},
    {"NoiseBlurFilter: amount 100", Setting(&Engine::NoiseBlurFilter::amount), 100, 20},
    {"NoiseBlurFilter: speed -1", Setting(&Engine::NoiseBlurFilter::speed), -1, 0},
    {"SteamBlurFilter: amount 2", Setting(&Engine::SteamBlurFilter::amount), 2, 1},
    {"BrokenScreenFilter: centerX -2", Setting(&Engine::BrokenScreenFilter::centerX), -2, 0},
    {"BrokenScreenFilter: intensity nan", Setting(&Engine::BrokenScreenFilter::intensity), kNaN, 0},
    {"ThermalVisionFilter: fade 1.01", Setting(&Engine::ThermalVisionFilter::fade), 1.01f, 1},
    {"EarthquakeFilter: amplitude 1", Setting(&Engine::EarthquakeFilter::amplitude), 1, 0.2f},
    {"EarthquakeFilter: speed nan", Setting(&Engine::EarthquakeFilter::speed), kNaN, 0},
    // A single band or a block of no size would divide by zero in the drawing.
    {"CelShadingFilter: levels 1 ", Setting(&Engine::CelShadingFilter::levels), 1, 2},
    {"CelShadingFilter: edge nan", Setting(&Engine::CelShadingFilter::edge), kNaN, 0},
    {"BlockGlitchFilter: blockSize 0 ", Setting(&Engine::BlockGlitchFilter::blockSize), 0, 0.01f},
    {"BlockGlitchFilter: speed 100", Setting(&Engine::BlockGlitchFilter::speed), 100, 60},
    {"SpotLightFilter: radius -1", Setting(&Engine::SpotLightFilter::radius), -1, 0},
    {"SpotLightFilter: darkness 2", Setting(&Engine::SpotLightFilter::darkness), 2, 1},
    {"GlitchFilter: amount nan", Setting(&Engine::GlitchFilter::amount), kNaN, 0},
    {"GlitchFilter: shift 3", Setting(&Engine::GlitchFilter::shift), 3, 0.5f},
    {"ColorGlowFilter: color.g -0.5",
     [](Engine::SceneObject& object, float bad) {
         // A member pointer of the filter can't reach a channel inside its colour, so this case
         // does by hand what Setting does for plain fields.
         auto& glow = object.AddComponent<Engine::ColorGlowFilter>();
         glow.color.g = bad;
         return &glow.color.g;
     },
     -0.5f, 0},
    {"ColorGlowFilter: threshold 2", Setting(&Engine::ColorGlowFilter::threshold), 2, 1},
    {"Tv50sFilter: noise 5", Setting(&Engine::Tv50sFilter::noise), 5, 1},
    {"Tv80sFilter: bleed 100", Setting(&Engine::Tv80sFilter::bleed), 100, 8},
    {"TvNoiseFilter: speed -5", Setting(&Engine::TvNoiseFilter::speed), -5, 0},
    {"GaussianBlurFilter: size -3", Setting(&Engine::GaussianBlurFilter::size), -3, 0},
    {"ColorAdjustFilter: fade 1.5", Setting(&Engine::ColorAdjustFilter::fade), 1.5f, 1},
    {"LensRainFilter: fade -0.1", Setting(&Engine::LensRainFilter::fade), -0.1f, 0},
    {"LensRainFilter: speed nan", Setting(&Engine::LensRainFilter::speed), kNaN, 0},
    {"LensRainFilter: size 0 ", Setting(&Engine::LensRainFilter::size), 0, 0.1f},
    {"BloomFilter: amount nan", Setting(&Engine::BloomFilter::amount), kNaN, 0},
    {"BloomFilter: glow 2", Setting(&Engine::BloomFilter::glow), 2, 1},
    {"ColorGradingFilter: saturation 99", Setting(&Engine::ColorGradingFilter::saturation), 99, 3},
    {"MovieBlurFilter: radius 5000", Setting(&Engine::MovieBlurFilter::radius), 5000, 1000},
    {"MovieBlurFilter: factor 0", Setting(&Engine::MovieBlurFilter::factor), 0, 1},
    {"EyeFilter: smoothing -1", Setting(&Engine::EyeFilter::smoothing), -1, 0},
    {"EyeFilter: size 2", Setting(&Engine::EyeFilter::size), 2, 1},
};

TEST(ImageEffectTest, ASettingOutOfRangeIsHeldInRangeWithOneWarningPerEffectAndSetting) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.warning);
        // A new engine for each case keeps the log and the effects of one case out of the counts
        // of the next.
        Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
        std::vector<std::string> warnings;
        // Subscribed before the effect is added, so a warning given while adding it would be
        // counted too.
        engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
        });
        // Searching backwards from position 0 can match only at the start, so this counts the
        // warnings that begin with the case's text. Warnings about other settings do not disturb
        // the count.
        const auto count = [&] {
            int n = 0;
            for (const std::string& w : warnings) n += w.rfind(c.warning, 0) == 0 ? 1 : 0;
            return n;
        };
        Engine::World& world = engine.GetRuntime().GetWorld();
        // The pointer stays in use over the following steps, so the same component is spoilt a
        // second time below.
        float* setting = c.add(world.CreateObject("Camera"), c.bad);
        engine.Step();
        // NaN never equals anything, so this also fails if a NaN was left in place.
        EXPECT_FLOAT_EQ(*setting, c.held);
        EXPECT_EQ(count(), 1);

        *setting = c.bad;
        // Two frames, so that a warning repeated on each frame would show as well as one repeated
        // for each bad write.
        engine.Step(2);
        EXPECT_FLOAT_EQ(*setting, c.held) << "held again";
        EXPECT_EQ(count(), 1) << "warned once";

        // The same effect type on a second object: a record of warnings kept for each type would
        // leave the count at 1, while one kept for each effect object brings it to 2.
        float* other = c.add(world.CreateObject("Other"), c.bad);
        engine.Step();
        EXPECT_FLOAT_EQ(*other, c.held);
        EXPECT_EQ(count(), 2) << "another effect warns for itself";
    }
}

TEST(ImageEffectTest, SettingsInRangeStayAsTheyAreWithoutWarnings) {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    // Every warning counts here, whatever its text, so a complaint about a setting left at its
    // default would fail the test too.
    int warnings = 0;
    engine.GetRuntime().GetLog().Subscribe(
        [&](const Engine::LogEntry& e) { warnings += e.type == Engine::LogType::Warning ? 1 : 0; });
    auto& rain = engine.GetRuntime().GetWorld().CreateObject("Camera").AddComponent<Engine::LensRainFilter>();
    // A direction may be negative and has to keep its sign, unlike the negative speeds and radii
    // in the table, which are held at 0.
    rain.directionX = -1;
    rain.size = 10;
    // Several frames, so that a value nudged a little on each one would be noticed.
    engine.Step(3);
    EXPECT_EQ(rain.directionX, -1);
    EXPECT_EQ(rain.size, 10);
    EXPECT_EQ(warnings, 0);
}

}  // namespace
