// What map objects do when the player comes near: the name sign and the see-through look.

#include <gtest/gtest.h>

#include "data/localisation/LocalizationService.h"
#include "engine/render/SpriteRenderer.h"
#include "story/interact/InteractFixture.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "story/maps/InteractiveObjectTip.h"

namespace StoryTest {
namespace {

using MapObjectEffectsTest = InteractFixture;

TEST_F(MapObjectEffectsTest, TheNameSignShowsThreeSecondsPerApproachOutsideSimplifiedChinese) {
    // Builds a sign at x and steps once so that it starts; the language in force at that step
    // decides whether it gets a tip object, so the language must be changed before the call.
    const auto signed_ = [&](float x) -> ObjectTipEvent& {
        Engine::SceneObject& go = World().CreateObject("Sign");
        go.GetTransform().SetPosition({x, 0, 0});
        go.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& tip = go.AddComponent<ObjectTipEvent>();
        tip.tipText = 72;
        engine->Step();
        return tip;
    };
    EXPECT_EQ(signed_(50).tipGo.Get(), nullptr) << "the object's art carries the Chinese name";

    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    ObjectTipEvent& tip = signed_(0);
    Engine::SceneObject* sign = tip.tipGo.Get();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Name(), "Tip键盘交互");
    EXPECT_FALSE(sign->ActiveSelf());
    WalkIn(clickRange);
    EXPECT_FALSE(sign->ActiveSelf()) << "only the trigger range";
    WalkIn(triggerRange);
    EXPECT_TRUE(sign->ActiveSelf());
    // Counted from the first approach, the steps are 2 + 120 + 2 + 2 + 60 = 186, past the 180 of
    // three seconds. Counted from the second approach they are only 62, so a renewed time would
    // leave the sign showing.
    engine->Step(120);
    WalkOut(triggerRange);
    WalkIn(triggerRange);  // again while it still shows: no new three seconds
    engine->Step(60);
    EXPECT_FALSE(sign->ActiveSelf());
    // The service is a single shared instance, so the language is set back for whatever runs next.
    LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
}

TEST_F(MapObjectEffectsTest, AnObjectTurnsSeeThroughWhileTheClickRangeIsBehindItATreeStaysAsItIs) {
    const auto piece = [&](float x, bool tree) -> Engine::SpriteRenderer& {
        Engine::SceneObject& go = World().CreateObject("Piece");
        go.GetTransform().SetPosition({x, 0, 0});
        go.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        if (tree) go.AddComponent<TreeAlphaEvent>();
        else go.AddComponent<ObjectAlphaEvent>();
        Engine::SceneObject& art = World().CreateObject("Art", &go.GetTransform());
        // The art is inactive, so the effect has to find renderers on inactive children as well.
        art.SetActive(false);
        return art.AddComponent<Engine::SpriteRenderer>();
    };
    Engine::SpriteRenderer& wall = piece(0, false);
    Engine::SpriteRenderer& tree = piece(20, true);
    WalkIn(triggerRange);
    EXPECT_FLOAT_EQ(wall.color.a, 1) << "only the click range";
    WalkIn(clickRange);
    EXPECT_FLOAT_EQ(wall.color.a, 0.6f);
    WalkOut(clickRange);
    // The trigger range is still on the wall here, so the look depends on the click range alone.
    EXPECT_FLOAT_EQ(wall.color.a, 1);
    // Both ranges hang on the detector, so the trigger range comes along to the tree.
    WalkIn(clickRange, 20);
    EXPECT_FLOAT_EQ(tree.color.a, 1);
}

}  // namespace
}  // namespace StoryTest
