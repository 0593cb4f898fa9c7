// The sprite fades on the physics step: the steps of a fade and its end, a fade with nothing to do, the
// rewind when switched off, and the role variant's picture by facing.

#include <gtest/gtest.h>

#include <functional>

#include "world/effects/EffectsFixture.h"
#include "world/effects/SpriteAlphaAnimation.h"
#include "world/effects/SpriteAlphaRoleAnimation.h"

namespace EffectsTest {
namespace {

// Fades run on the physics step, and the fixture makes one such step a frame, so stepping the
// engine moves a fade along by a known time. Start prepares an inactive sprite, counts the end
// events in a shared counter and switches the object on; the test then steps further and reads the
// renderer's alpha and the fade's own state. A fade that reaches its end stops and calls its end
// events, a looping one begins again, and switching off rewinds it.
class SpriteAlphaAnimationTest : public EffectsFixture {
protected:
    // The settings and the end event go in before the object is switched on, so the fade begins
    // with them. One step is already spent on return, and the tests count from there.
    template <class T = SpriteAlphaAnimation>
    T& Start(Engine::SceneObject& object, const std::function<void(T&)>& settings = nullptr) {
        T& fade = object.AddComponent<T>();
        if (settings) settings(fade);
        fade.endEvent.push_back(Engine::UIEventDelegate::Function([this](Engine::SceneObject&) { ++ends; }));
        object.SetActive(true);
        engine->Step(1, kStep);
        return fade;
    }

    int ends = 0;
};

TEST_F(SpriteAlphaAnimationTest, AFadeToClearTakesSeventeenIntervalsThenEndsHidingItsObject) {
    Engine::SceneObject& object = Sprite("fade");
    SpriteAlphaAnimation& fade = Start<SpriteAlphaAnimation>(object, [](SpriteAlphaAnimation& f) { f.endHide = true; });
    Engine::SpriteRenderer& renderer = RendererOf(object);
    int changes = 0;
    float alpha = renderer.color.a;
    // Counts changes of alpha and not steps, since alpha may stay the same for several steps
    // between two intervals. The limit of 100 ends the loop should the fade never finish.
    for (int i = 0; i < 100 && object.ActiveSelf(); ++i) {
        engine->Step(1, kStep);
        if (renderer.color.a != alpha) ++changes;
        alpha = renderer.color.a;
    }
    EXPECT_EQ(changes, 17);
    // Sixteen intervals of 0.06 leave 0.04, so a seventeenth is needed and takes alpha to -0.02.
    // The last value is not clamped to 0.
    EXPECT_NEAR(alpha, 1 - 17 * 0.06f, 1e-4f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(fade.now, fade.from) << "hidden, it is ready to fade again";
    EXPECT_FALSE(fade.stop) << "switched off, it rewound";
}

TEST_F(SpriteAlphaAnimationTest, AFadeWithNothingToDoEndsAtItsFirstStep) {
    // Fades only go downwards, so equal ends and a rising pair both count as already finished.
    const struct {
        float from, to;
    } cases[] = {{1, 1}, {0.5f, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        ends = 0;
        Engine::SceneObject& object = Sprite("fade");
        // An alpha of 0.3 equals neither end of either case, so writing from or to into the
        // renderer would show.
        RendererOf(object).color = {1, 1, 1, 0.3f};
        SpriteAlphaAnimation& fade = Start<SpriteAlphaAnimation>(object, [&](SpriteAlphaAnimation& f) {
            f.from = c.from;
            f.to = c.to;
        });
        engine->Step(1, kStep);
        EXPECT_TRUE(fade.stop);
        EXPECT_EQ(ends, 1);
        EXPECT_FLOAT_EQ(RendererOf(object).color.a, 0.3f) << "no step of the fade was made";
        engine->GetWorld().DestroyImmediate(object);
    }
}

TEST_F(SpriteAlphaAnimationTest, SwitchedOffItRewindsAndALoopStartsOverInsteadOfEnding) {
    Engine::SceneObject& object = Sprite("fade");
    SpriteAlphaAnimation& fade = Start<SpriteAlphaAnimation>(object, [](SpriteAlphaAnimation& f) { f.loop = true; });
    // A whole fade ends within about 100 steps, as the first test shows, so 200 carry the loop
    // past at least one end.
    engine->Step(200, kStep);
    EXPECT_FALSE(fade.stop);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(RendererOf(object).color.a, 0);

    // Stopped and given a leftover time by hand, so that the rewind has something to clear; the
    // loop alone leaves stop false already.
    fade.Stop();
    fade.timeCount = 0.01f;
    fade.SetEnabled(false);
    EXPECT_FALSE(fade.stop);
    EXPECT_EQ(fade.timeCount, 0);
}

TEST_F(SpriteAlphaAnimationTest, TheRoleFadeShowsThePictureOfTheFacingMirroredToTheRight) {
    Engine::SceneObject& object = Sprite("after-image");
    auto& fade = Start<SpriteAlphaRoleAnimation>(object);
    fade.up = Picture("up");
    fade.down = Picture("down");
    fade.leftRight = Picture("side");
    fade.upOblique = Picture("up-oblique");
    fade.downOblique = Picture("down-oblique");
    Engine::SpriteRenderer& renderer = RendererOf(object);
    struct Case {
        EDirection facing;
        const char* shown;
        bool mirrored;
    };
    // Five pictures serve eight facings, those to the right mirroring the ones to the left. The
    // order matters: None has no picture and must keep what the case before it left, the mirrored
    // "up-oblique", so it has to follow 上右.
    const Case cases[] = {{EDirection::向上, "up", false},          {EDirection::上左, "up-oblique", false},
                          {EDirection::向左, "side", false},        {EDirection::下左, "down-oblique", false},
                          {EDirection::向下, "down", false},        {EDirection::下右, "down-oblique", true},
                          {EDirection::向右, "side", true},         {EDirection::上右, "up-oblique", true},
                          {EDirection::None, "up-oblique", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        // Put into a stopped, half-faded state for each case, so that a restart shows as stop
        // turning false while now stays at 0.5.
        fade.stop = true;
        fade.now = 0.5f;
        fade.Direction(c.facing);
        ASSERT_TRUE(renderer.sprite);
        EXPECT_EQ(renderer.sprite->Path(), c.shown);
        EXPECT_EQ(renderer.flipX, c.mirrored);
        EXPECT_EQ(fade.stop, c.facing == EDirection::None) << "a facing with a picture restarts the fade";
        EXPECT_FLOAT_EQ(fade.now, 0.5f) << "from where its alpha is";
    }
}

}  // namespace
}  // namespace EffectsTest
