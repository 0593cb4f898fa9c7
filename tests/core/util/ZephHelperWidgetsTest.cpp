// The scene-node helpers on renderers, widgets, widget events, colliders and position tweens.

#include <gtest/gtest.h>

#include "core/util/ZephHelper.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Zeph::ZephHelper;

struct ZephHelperWidgetsTest : ::testing::Test {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
    SceneObject& root = world.CreateObject("root");

    SceneObject& Child(const std::string& name, SceneObject& parent) {
        return world.CreateObject(name, &parent.GetTransform());
    }
};

TEST_F(ZephHelperWidgetsTest, BulkSettersReachInactiveDescendantsAndCallTheirAction) {
    auto& top = root.AddComponent<Engine::SpriteRenderer>();
    SceneObject& hidden = Child("hidden", root);
    hidden.SetActive(false);
    auto& deep = Child("deep", hidden).AddComponent<Engine::SpriteRenderer>();
    auto& mesh = Child("mesh", root).AddComponent<Engine::MeshRenderer>();
    mesh.sortingOrder = 5;

    int actions = 0;
    ZephHelper::SetSpriteRendererColor(root, Engine::Color(0, 1, 0, 0.5f), [&](Engine::Renderer&) { ++actions; });
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(deep.color, Engine::Color(0, 1, 0, 0.5f));
    ZephHelper::SetAlpha(top, 0.25f);
    EXPECT_EQ(top.color, Engine::Color(0, 1, 0, 0.25f));

    ZephHelper::SetRenderOrder<Engine::SpriteRenderer>(root, 7);
    ZephHelper::AddRenderOrder<Engine::Renderer>(root, 10);
    EXPECT_EQ(top.sortingOrder, 17);
    EXPECT_EQ(deep.sortingOrder, 17);
    EXPECT_EQ(mesh.sortingOrder, 15) << "the mesh was only in the second, wider pass";

    const auto grey = std::make_shared<Engine::Material>("Zeph/Grey");
    const std::vector<std::string> ignore{"deep"};
    ZephHelper::SetRenderShader<Engine::SpriteRenderer>(root, grey, ignore);
    EXPECT_EQ(top.material, grey);
    EXPECT_EQ(deep.material, nullptr);
    EXPECT_EQ(mesh.material, nullptr);
}

TEST_F(ZephHelperWidgetsTest, WidgetColoursAlphasMaterialsAndDepthsOverTheWholeTree) {
    auto& a = root.AddComponent<Engine::UISprite>();
    SceneObject& off = Child("off", root);
    off.SetActive(false);
    auto& b = Child("b", off).AddComponent<Engine::UIWidget>();
    a.SetDepth(3);
    b.SetDepth(-2);

    ZephHelper::SetUIWidgetColor<Engine::UIWidget>(root, Engine::Color(1, 0, 0, 1));
    ZephHelper::SetUIWidgetAlpha<Engine::UISprite>(root, 0.5f);
    EXPECT_EQ(a.GetColor(), Engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(b.GetColor(), Engine::Color(1, 0, 0, 1)) << "not a sprite";

    const auto grey = std::make_shared<Engine::Material>("UI/Standard/Grey");
    b.GetSceneObject().SetTag("IgnoreFocus");
    ZephHelper::SetUIWidgetMaterial<Engine::UIWidget>(root, grey, "IgnoreFocus");
    EXPECT_EQ(a.GetMaterial(), grey);
    EXPECT_EQ(b.GetMaterial(), nullptr) << "tagged to be left alone";
    ZephHelper::SetUIWidgetMaterial<Engine::UIWidget>(root, grey);
    EXPECT_EQ(b.GetMaterial(), grey);

    ZephHelper::AddWidgetDepth(root.GetTransform(), 10);
    EXPECT_EQ(a.Depth(), 13);
    EXPECT_EQ(b.Depth(), 8);
    ZephHelper::DelWidgetDepth(root.GetTransform(), 4);
    EXPECT_EQ(a.Depth(), 9);
    EXPECT_EQ(b.Depth(), 4);
}

TEST_F(ZephHelperWidgetsTest, AnEventTriggerCallbackReplacesTheListenersOfItsEventOnly) {
    int first = 0, second = 0, press = 0;
    ZephHelper::AddEventTriggerEvent(root, Engine::UIEvent::Click, [&](SceneObject&) { ++first; });
    ZephHelper::AddEventTriggerEvent(root, Engine::UIEvent::Press, [&](SceneObject&) { ++press; });
    ZephHelper::AddEventTriggerEvent(root, Engine::UIEvent::Click, [&](SceneObject&) { ++second; });
    auto& trigger = Engine::UIEventTrigger::Get(root);
    ASSERT_EQ(trigger.onClick.size(), 1u);
    Engine::UIEventDelegate::InvokeAll(trigger.onClick, root);
    Engine::UIEventDelegate::InvokeAll(trigger.onPress, root);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(press, 1);
    EXPECT_EQ(root.GetComponents<Engine::UIEventTrigger>().size(), 1u) << "the trigger is reused";
}

TEST_F(ZephHelperWidgetsTest, CollidersAndWidgetClonesArePlacedAsAsked) {
    auto& circle = ZephHelper::AddCircleCollider(root, 0.75f, {0.5f, -1}, true);
    EXPECT_FLOAT_EQ(circle.Radius(), 0.75f);
    EXPECT_EQ(circle.Offset(), Engine::Vector2(0.5f, -1));
    EXPECT_TRUE(circle.IsTrigger());

    SceneObject& cell = world.CreateObject("cell");
    cell.GetTransform().SetLocalPosition({4, 5, 6});
    cell.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& grid = world.CreateObject("grid");
    SceneObject* copy = ZephHelper::CloneForWidget(cell, grid.GetTransform(), false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &grid.GetTransform());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3::One());
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(ZephHelperWidgetsTest, PositionTweensRunFromTheirStartAndTheDriftStaysPutWithoutRange) {
    root.GetTransform().SetLocalPosition({1, 2, 3});
    ZephHelper::MoveAnimation(root, 10, 20, 1.0f);
    EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(10, 2, 3)) << "starts at from at once";
    engine.Step(10);
    EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(20, 2, 3));

    SceneObject& flag = world.CreateObject("flag");
    flag.GetTransform().SetLocalPosition({0, 1, 0});
    ZephHelper::FloatAnimation(flag, 1, 0, 0, 0.5f);
    engine.Step(7);
    EXPECT_EQ(flag.GetTransform().LocalPosition(), Vector3(0.5f, 1, 0));

    SceneObject& bubble = world.CreateObject("bubble");
    ZephHelper::FloatAnimation(bubble, 1, 0, 2, 0);
    auto* tween = bubble.GetComponent<Engine::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->Style(), Engine::TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(tween->to.x, 0) << "no x range, no x drift";
    EXPECT_GE(std::abs(tween->to.y), 2);
    EXPECT_LE(std::abs(tween->to.y), 3);
    EXPECT_GE(tween->Duration(), 1);
    EXPECT_LE(tween->Duration(), 1.5f);
}

}  // namespace
}  // namespace CoreTest
