// The animator's keyed alpha and its entry state: a state fades its object's UI panel (or, without one,
// its widget) between keys and holds the last; the entry plays on the first frame unless its parameter
// was set before.

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "support/Quiet.h"

namespace {

using Engine::AnimatorState;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : engine(0.1f, EngineTest::Quiet()) {}

    // In 0 → 1 over a second; out 1 → 0.5 → 0 with a hold in the middle.
    static std::vector<AnimatorState> FadeStates() {
        AnimatorState in{"state", 0, "", true, {}, true, {{0, 0}, {1, 1}}};
        AnimatorState shown{"state", 1, "", true, {}, false, {{0, 1}}};
        AnimatorState out{"state", 2, "", true, {}, false, {{0, 1}, {0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0}}};
        return {in, shown, out};
    }
    Engine::HeadlessEngine engine;
};

TEST_F(AnimatorTest, TheEntryStateFadesThePanelInAndAnotherStateTakesOver) {
    Engine::SceneObject& o = engine.GetWorld().CreateObject("panel");
    auto& panel = o.AddComponent<Engine::UIPanel>();
    auto& animator = o.AddComponent<Engine::Animator>();
    animator.states = FadeStates();
    engine.Step();  // the first frame plays the entry and its first step
    EXPECT_NEAR(panel.Alpha(), 0.1f, 1e-4);
    engine.Step(4);
    EXPECT_NEAR(panel.Alpha(), 0.5f, 1e-4);
    engine.Step(10);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1) << "held after the last key";

    animator.SetInteger("state", 2);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1) << "at its first key at once";
    const std::vector<float> expected{0.75f, 0.5f, 0.5f, 0.5f, 0.25f, 0, 0};
    for (const float alpha : expected) {
        engine.Step();
        EXPECT_NEAR(panel.Alpha(), alpha, 1e-4);
    }
}

TEST_F(AnimatorTest, AParameterSetBeforeTheFirstFrameWinsOverTheEntry) {
    Engine::SceneObject& o = engine.GetWorld().CreateObject("widget");
    auto& widget = o.AddComponent<Engine::UIWidget>();
    auto& animator = o.AddComponent<Engine::Animator>();
    animator.states = FadeStates();
    widget.SetAlpha(0.3f);
    animator.SetInteger("state", 1);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1) << "a widget fades when there is no panel";
    engine.Step(3);
    EXPECT_FLOAT_EQ(widget.Alpha(), 1) << "the entry does not play";
}

}  // namespace
