// ZephHelper on the scene tree: which node a name finds, and the children helpers.

#include <gtest/gtest.h>

#include "core/util/ZephHelper.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Zeph::ZephHelper;

class ZephHelperNodesTest : public ::testing::Test {
protected:
    // Children keep the order in which they are made here, which decides the branch order in the
    // searches below. A null parent makes a root.
    Engine::Transform& Node(const std::string& name, Engine::Transform* parent) {
        return world.CreateObject(name, parent).GetTransform();
    }
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    // Refers into the engine, so it has to be declared after it.
    Engine::World& world = engine.GetWorld();
};

TEST_F(ZephHelperNodesTest, ADirectChildBeatsADeeperNodeAndEarlierBranchesWin) {
    // root ─ a ─ x(deep-a) ─ target(deepest)
    //      ├ b ─ x(deep-b)
    //      └ x(direct)
    Engine::Transform& root = Node("root", nullptr);
    Engine::Transform& a = Node("a", &root);
    Engine::Transform& deepA = Node("x", &a);
    Engine::Transform& deepest = Node("target", &deepA);
    Engine::Transform& b = Node("b", &root);
    Engine::Transform& deepB = Node("x", &b);
    Engine::Transform& direct = Node("x", &root);
    // Each case starts a search at one node. From root, "x" must give the direct child although a
    // holds another x and comes first; "a/x" walks a path to that deeper one. The starting node
    // never matches its own name, and a null parent or an unknown name gives null.
    const struct {
        const Engine::Transform* parent;
        const char* name;
        const Engine::Transform* found;
    } cases[] = {
        {&root, "x", &direct},   {&a, "x", &deepA},          {&b, "x", &deepB},        {&root, "target", &deepest},
        {&root, "a/x", &deepA},  {&root, "root", nullptr},    {&root, "none", nullptr}, {nullptr, "x", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(ZephHelper::FindChildNode(c.parent, c.name), c.found) << c.name;
    // The component lookup passes a missing node on as null instead of asking it for a component.
    EXPECT_EQ(ZephHelper::FindChildNodeComponent<Engine::Component>(&root, "none"), nullptr);
}

TEST_F(ZephHelperNodesTest, ChildrenAreHiddenDeactivatedOrDestroyedApartFromTheIgnoredOnes) {
    Engine::Transform& root = Node("root", nullptr);
    Engine::Transform& keep = Node("keep", &root);
    Engine::Transform& other = Node("other", &root);
    const std::string ignore[] = {"keep"};
    ZephHelper::HideChildren(&root, ignore);
    EXPECT_EQ(keep.LocalScale(), Engine::Vector3::One());
    // Hiding works through the scale: the node shrinks to zero, so its former scale is lost.
    // Deactivating below is a separate switch on the object.
    EXPECT_EQ(other.LocalScale(), Engine::Vector3::Zero());
    ZephHelper::InactiveChildren(&root, ignore);
    EXPECT_TRUE(keep.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(other.GetSceneObject().ActiveSelf());
    ZephHelper::SetChildLayer(root, 5);
    // The node was deactivated just before, so the layer reaches inactive children as well.
    EXPECT_EQ(other.GetSceneObject().Layer(), 5);
    // Takes no list of exceptions, so the child spared above goes too. The references to both
    // children must not be used after this.
    ZephHelper::DestroyChildren(root);
    EXPECT_EQ(root.ChildCount(), 0u) << "detached at once";

    std::vector<int> list = {1, 2, 3};
    // The number is an index, not a value: moving index 2 up swaps 3 with 2 and gives {1, 3, 2}.
    // Index 0 cannot go up nor the last one down, and then the list stays as it was.
    EXPECT_TRUE(ZephHelper::UpwardListItem(list, 2));
    EXPECT_FALSE(ZephHelper::UpwardListItem(list, 0));
    EXPECT_FALSE(ZephHelper::DownListItem(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    // The chance is in percent, and both ends are certain: 0 never succeeds and 100 always does.
    EXPECT_FALSE(ZephHelper::Probability(0));
    EXPECT_TRUE(ZephHelper::Probability(100));
}

// Clears a node's children when it goes.
struct ClearsOnDestroy : Engine::Component {
    // Must be set before the object is destroyed, since the callback dereferences it.
    Engine::Transform* node = nullptr;
    void OnDestroyed() override { ZephHelper::DestroyChildrenImmediate(*node); }
};

TEST_F(ZephHelperNodesTest, DestroyingChildrenFromADestroyCallbackReturns) {
    // Inside the tree being torn down: the teardown takes the children itself.
    Engine::Transform& root = Node("root", nullptr);
    // The component sits on a child but clears the parent, so its callback reaches back into the
    // tree that is already going down.
    Node("first", &root).GetSceneObject().AddComponent<ClearsOnDestroy>().node = &root;
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // reference could not.
    Engine::Ref<Engine::SceneObject> second = &Node("second", &root).GetSceneObject();
    world.DestroyImmediate(root.GetSceneObject());
    EXPECT_FALSE(second);

    // On a live node from one of its children's callbacks: the inner call clears the rest.
    Engine::Transform& live = Node("live", nullptr);
    Node("a", &live).GetSceneObject().AddComponent<ClearsOnDestroy>().node = &live;
    Node("b", &live);
    // Destroying a runs its callback, which calls this same function on the same node and removes
    // b. The outer call must therefore cope with children vanishing while it works, and neither
    // loop forever nor touch b again.
    ZephHelper::DestroyChildrenImmediate(live);
    EXPECT_EQ(live.ChildCount(), 0u);
}

}  // namespace
}  // namespace CoreTest
