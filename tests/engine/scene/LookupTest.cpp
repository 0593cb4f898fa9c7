/*
 * Checks which components and objects the lookups return, and in what order of preference. Small
 * trees are built in a headless world and then searched from an object, up or down its hierarchy,
 * or across the whole world, before and after parts of them are switched off. No step is needed,
 * since the lookups see each change at once.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/scene/SceneObject.h"

namespace {

using Engine::SceneObject;

struct Base : Engine::Component {};
// One step of inheritance below Base, so a search for Base can match either type, while Other
// matches neither.
struct Derived : Base {};
struct Other : Engine::Component {};

struct LookupTest : ::testing::Test {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
};

TEST_F(LookupTest, ExactTypeWinsOverDerived) {
    SceneObject& o = world.CreateObject("o");
    auto& d = o.AddComponent<Derived>();
    EXPECT_EQ(o.GetComponent<Base>(), &d);  // only a derived one: it is found
    auto& b = o.AddComponent<Base>();
    // The Base added second is returned ahead of the Derived added first: an exact match beats the
    // order of adding.
    EXPECT_EQ(o.GetComponent<Base>(), &b);
    EXPECT_EQ(o.GetComponents<Base>().size(), 2u);
    EXPECT_EQ(o.GetComponent<Other>(), nullptr);
    Other& added = o.GetOrAddComponent<Other>();
    EXPECT_EQ(&added, o.GetComponent<Other>());
    // The second call returns the component the first one added, so the count below stays at one.
    EXPECT_EQ(&o.GetOrAddComponent<Other>(), &added);
    EXPECT_EQ(o.GetComponents<Other>().size(), 1u);
}

TEST_F(LookupTest, ChildrenSearchIsDepthFirstAndSkipsInactiveUnlessAsked) {
    SceneObject& root = world.CreateObject("root");
    SceneObject& a = world.CreateObject("a", &root.GetTransform());
    SceneObject& a1 = world.CreateObject("a1", &a.GetTransform());
    SceneObject& b = world.CreateObject("b", &root.GetTransform());
    auto& inA1 = a1.AddComponent<Other>();
    auto& inB = b.AddComponent<Other>();
    // a1 lies two levels down and b only one, yet a1 is found first because all of a's branch is
    // searched before b.
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &inA1);
    // This hides a1 as well, although a1's own flag is still on.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &inB);
    EXPECT_EQ(root.GetComponentInChildren<Other>(true), &inA1);
    EXPECT_EQ(root.GetComponentsInChildren<Other>(true).size(), 2u);
    EXPECT_EQ(a1.GetComponentInParent<Other>(), &inA1);
    EXPECT_EQ(root.GetTransform().Find("a/a1"), &a1.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("a/missing"), nullptr);
}

TEST_F(LookupTest, SceneWideLookupsSeeActiveObjectsOnly) {
    SceneObject& one = world.CreateObject("one");
    SceneObject& two = world.CreateObject("two");
    SceneObject& kept = world.CreateObject("kept");
    world.KeepAlive(kept);
    one.AddComponent<Other>();
    two.AddComponent<Other>();
    kept.AddComponent<Other>();
    one.SetTag("Player");
    two.SetTag("Player");
    // The kept-alive object counts too, which makes three.
    EXPECT_EQ(world.FindObjectsOfType<Other>().size(), 3u);
    EXPECT_EQ(world.FindAllWithTag("Player").size(), 2u);
    two.SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Other>().size(), 2u);
    EXPECT_EQ(world.FindAllWithTag("Player"), std::vector<SceneObject*>{&one});
    EXPECT_EQ(world.FindWithTag("Player"), &one);
    EXPECT_EQ(world.FindRootObject("kept"), &kept);
    EXPECT_EQ(world.FindRootObject("two"), &two);  // root lookup by name includes inactive roots
}

}  // namespace
