/*
 * Plays tweens on a real headless engine, frame by frame, and compares the values they leave on
 * their objects. A tween moves a factor between 0 and 1 by frame time, the ease curve bends it,
 * and the result sets a position, scale, rotation, colour or alpha. The curves are checked first
 * on their own; the fixture then gives each test a fresh engine, object and registered component
 * types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenToolkit.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"
#include "support/Quiet.h"

namespace {

using Engine::EaseMethod;
using Engine::TweenPosition;
using Engine::TweenStyle;
using Engine::Vector3;

// One curve and its value halfway. The ends are the same for each curve, so the middle is what
// tells them apart.
struct EaseCase {
    EaseMethod method;
    float half;  // at 0.5
};

class EaseCases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCases, CurvesRunFromZeroToOne) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Engine::Ease(c.method, 0), 0, 1e-6);
    EXPECT_NEAR(Engine::Ease(c.method, 1), 1, 1e-6);
    EXPECT_NEAR(Engine::Ease(c.method, 0.5f), c.half, 1e-4);
    EXPECT_NEAR(Engine::Ease(c.method, -3), 0, 1e-6) << "clamped";
    EXPECT_NEAR(Engine::Ease(c.method, 7), 1, 1e-6) << "clamped";
}

// The in and out curves mirror each other, so their middles add up to 1: 0.2929 + 0.7071 for the
// eases and 0.234375 + 0.765625 for the bounces.
INSTANTIATE_TEST_SUITE_P(Curves, EaseCases,
                         ::testing::Values(EaseCase{EaseMethod::Linear, 0.5f}, EaseCase{EaseMethod::EaseIn, 1 - std::sqrt(0.5f)},
                                           EaseCase{EaseMethod::EaseOut, std::sqrt(0.5f)}, EaseCase{EaseMethod::EaseInOut, 0.5f},
                                           EaseCase{EaseMethod::BounceIn, 0.234375f}, EaseCase{EaseMethod::BounceOut, 0.765625f}));

// Frames of a quarter second; a tween from x = 0 to x = 100 over one second.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        Engine::RegisterUIToolkit(runtime.GetComponents(), runtime.GetAssets());
        Engine::RegisterTweens(runtime.GetComponents());
    }
    // Sets no duration, so the one second is the component's default. Each call adds another
    // component, so a test calls it once.
    TweenPosition& Tween(TweenStyle style = TweenStyle::Once) {
        auto& t = object.AddComponent<TweenPosition>();
        t.from = Vector3::Zero();
        t.to = {100, 0, 0};
        t.SetStyle(style);
        return t;
    }
    // x after each of `frames` frames.
    std::vector<float> Xs(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            // Rounded to two decimals so that the tests can compare whole lists with exact
            // equality despite float error.
            xs.push_back(std::round(object.GetTransform().LocalPosition().x * 100) / 100);
        }
        return xs;
    }

    // The order of these members matters: the two below are references into the engine, so it must
    // be built first. The constructor's body, which registers the components, runs after all
    // three.
    Engine::HeadlessEngine engine{0.25f, EngineTest::Quiet()};
    Engine::Runtime& runtime = engine.GetRuntime();
    Engine::SceneObject& object = engine.GetWorld().CreateObject("Thing");
};

TEST_F(TweenTest, OncePlaysToTheEndThenStopsAndCallsBack) {
    TweenPosition& t = Tween();
    int finished = 0;
    t.onFinished.push_back([&] {
        ++finished;
        // The tween is already off when it calls back, so switching it off cannot undo a restart
        // made by a callback.
        EXPECT_FALSE(t.Enabled());
    });
    EXPECT_EQ(Xs(6), (std::vector<float>{25, 50, 75, 100, 100, 100}));
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(t.Factor(), 1);
}

TEST_F(TweenTest, PlayingBackReturnsToTheStart) {
    TweenPosition& t = Tween();
    int finished = 0;
    t.onFinished.push_back([&] { ++finished; });
    // Called only to play two frames, which brings x to 50; the reverse then needs two frames to
    // reach 0, and the third shows that it stays there.
    Xs(2);
    t.PlayReverse();
    EXPECT_EQ(Xs(3), (std::vector<float>{25, 0, 0}));
    EXPECT_EQ(finished, 1);
    // The tween rests at its start after playing back, so toggling sends it forward and switches
    // it on again.
    t.Toggle();
    EXPECT_TRUE(t.PlaysForward());
    EXPECT_EQ(Xs(1), (std::vector<float>{25}));
}

TEST_F(TweenTest, LoopsAndPingPongsNeverStop) {
    // Half a second is two frames each way, so the turn falls exactly on a frame: 50, 100, then
    // back by 50, 0.
    Tween(TweenStyle::PingPong).SetDuration(0.5f);
    EXPECT_EQ(Xs(6), (std::vector<float>{50, 100, 50, 0, 50, 100}));
    object.GetComponent<TweenPosition>()->SetStyle(TweenStyle::Loop);
    object.GetComponent<TweenPosition>()->ResetToBeginning();
    // Reaching the end wraps to the start within the same frame, so x shows 0 where ping-pong
    // showed 100.
    EXPECT_EQ(Xs(3), (std::vector<float>{50, 0, 50}));
}

TEST_F(TweenTest, UnscaledTweensPlayWhileGameTimeIsPaused) {
    TweenPosition& ui = Tween();
    auto& game = engine.GetWorld().CreateObject("Game").AddComponent<TweenPosition>();
    game.to = {100, 0, 0};
    // Ignoring the time scale is the default, so only this tween has to be told to follow it; the
    // first one keeps playing at scale zero.
    game.SetIgnoreTimeScale(false);
    Engine::Time::SetTimeScale(0);
    engine.Step(2);
    EXPECT_FLOAT_EQ(ui.GetTransform().LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(game.GetTransform().LocalPosition().x, 0);
    Engine::Time::SetTimeScale(2);
    // One frame of 0.25 s at double scale is 0.5 s of game time, half of the way to 100.
    engine.Step();
    EXPECT_FLOAT_EQ(game.GetTransform().LocalPosition().x, 50);
    Engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndResetsWithIt) {
    TweenPosition& t = Tween();
    t.SetDelay(0.5f);
    // The delay of 0.5 s takes two frames, and the tween moves from the third on.
    EXPECT_EQ(Xs(4), (std::vector<float>{0, 0, 25, 50}));
    t.ResetToBeginning();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0);
    t.SetEnabled(false);
    t.PlayForward();
    // The delay counts again from zero after the reset, so the two still frames come back.
    EXPECT_EQ(Xs(3), (std::vector<float>{0, 0, 25}));
}

TEST_F(TweenTest, AFinishedTweenReplaysFromItsBeginning) {
    TweenPosition& t = Tween();
    int finished = 0;
    t.onFinished.push_back([&] { ++finished; });
    Xs(4);
    // Playing forward alone would start from the factor 1 where the tween ended; the reset puts it
    // back to 0. The callback stays in the list, so the second run calls it again.
    t.ResetToBeginning();
    t.PlayForward();
    EXPECT_EQ(Xs(4), (std::vector<float>{25, 50, 75, 100}));
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, BeginStartsFromWhereTheValueIsNow) {
    object.GetTransform().SetLocalPosition({40, 5, 0});
    TweenPosition& t = TweenPosition::Begin(object, 0.5f, {80, 5, 0});
    EXPECT_EQ(t.from, Vector3(40, 5, 0));
    EXPECT_EQ(Xs(3), (std::vector<float>{60, 80, 80}));
    // The tween has finished by now, and a new Begin takes the same component, retargets it and
    // switches it on, so references to it stay valid.
    EXPECT_EQ(&TweenPosition::Begin(object, 1, {0, 0, 0}), &t) << "one tween of a kind per object";
    EXPECT_TRUE(t.Enabled());
}

TEST_F(TweenTest, EveryKindSetsItsValue) {
    Engine::TweenScale::Begin(object, 1, {3, 3, 3});
    Engine::TweenRotation::Begin(object, 1, {0, 0, 90});
    auto& tinted = engine.GetWorld().CreateObject("Tinted").AddComponent<Engine::UIWidget>();
    Engine::TweenColor::Begin(tinted.GetSceneObject(), 1, {0, 0, 0, 0});
    auto& faded = engine.GetWorld().CreateObject("Faded").AddComponent<Engine::UIWidget>();
    faded.SetColor(Engine::Color::Red());
    Engine::TweenAlpha::Begin(faded.GetSceneObject(), 1, 0);
    auto& panel = engine.GetWorld().CreateObject("Panel").AddComponent<Engine::UIPanel>();
    Engine::TweenAlpha::Begin(panel.GetSceneObject(), 1, 0).SetMethod(EaseMethod::EaseInOut);
    // Two frames are half of each one-second tween, so each value must be midway: scale from 1 to
    // 3 gives 2, and 90 degrees gives 45. The panel's ease is also 0.5 at its middle.
    engine.Step(2);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(tinted.GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(faded.GetColor(), Engine::Color(1, 0, 0, 0.5f)) << "alpha only";
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.5f) << "a panel without a widget fades itself";
}

TEST_F(TweenTest, TweensComeFromTemplates) {
    const nlohmann::json tree = {
        {"name", "Blink"},
        {"components",
         nlohmann::json::array({{{"class", "TweenPosition"},
                                 {"fields", {{"from", {{"x", 0}, {"y", 0}, {"z", 0}}}, {"to", {{"x", 10}, {"y", 0}, {"z", 0}}},
                                             {"duration", 0.5}, {"style", 2}, {"loudness", 3}}}}})}};
    Engine::SceneObject* blink = runtime.GetTemplates().Instantiate(tree, nullptr, "blink.template");
    ASSERT_NE(blink, nullptr);
    engine.Step(3);
    // Three frames of 0.25 s run past the 0.5 s duration. A tween that stopped at its end would
    // stand at 10, so 5 shows that the style was read from the template as well.
    EXPECT_FLOAT_EQ(blink->GetTransform().LocalPosition().x, 5);
}

}  // namespace
