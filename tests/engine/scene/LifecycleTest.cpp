/*
 * Checks when a component's callbacks run as its object is created, switched on or off, moved or
 * destroyed. Recorders on the objects write one word per callback into the fixture's journal, led
 * by a name and a colon if they were given one. The tests change the world between steps, let the
 * headless engine run whole frames, and compare the journal's exact order, so a missing, extra or
 * early callback fails.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/scene/SceneObject.h"
#include "support/Recorder.h"

namespace {

using Engine::HeadlessEngine;
using Engine::Ref;
using Engine::SceneObject;
using EngineTest::Journal;
using EngineTest::Recorder;

struct LifecycleTest : ::testing::Test {
    // Declared first: components write to it until the engine is gone.
    Journal journal;
    // Every step is a frame of 0.1 s, which the delayed destroy below counts on.
    HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
};

// "created" and "enabled" are written inside AddComponent, before a step runs. "first" waits for
// the next frame and does not come again in the one after.
TEST_F(LifecycleTest, AddToActiveObjectRunsCallbacksInOrderOfLife) {
    SceneObject& o = world.CreateObject("o");
    o.AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"created", "enabled"}));
    engine.Step();
    EXPECT_EQ(journal, (Journal{"created", "enabled", "first", "frame", "after"}));
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (Journal{"frame", "after"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    SceneObject& o = world.CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal);
    engine.Step();
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    EXPECT_EQ(journal, (Journal{"created", "enabled"}));
    // No step runs between these switches, so each entry must come from SetActive itself.
    o.SetActive(false);
    o.SetActive(true);
    // Created only once; enabled with every activation.
    EXPECT_EQ(journal, (Journal{"created", "enabled", "disabled", "enabled"}));
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    child.SetActive(false);
    parent.SetActive(true);  // the child stays off by its own flag
    // Switching off a child that its parent already holds inactive writes nothing, and neither
    // does the parent coming back, so one "disabled" covers both switches.
    EXPECT_EQ(journal, (Journal{"child:created", "child:enabled", "child:disabled"}));
    child.SetActive(true);
    EXPECT_EQ(journal.back(), "child:enabled");
    // Moving under an inactive parent switches the child off.
    SceneObject& off = world.CreateObject("off");
    off.SetActive(false);
    child.GetTransform().SetParent(&off.GetTransform());
    EXPECT_EQ(journal.back(), "child:disabled");
}

TEST_F(LifecycleTest, DisabledComponentLosesOnlyItsOwnFrameCalls) {
    SceneObject& o = world.CreateObject("o");
    auto& a = o.AddComponent<Recorder>(journal, "a");
    o.AddComponent<Recorder>(journal, "b");
    engine.Step();
    journal.clear();
    // The switch writes "a:disabled" at once, ahead of the frame in which b carries on alone.
    a.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(journal, (Journal{"a:disabled", "b:frame", "b:after"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    SceneObject& o = world.CreateObject("o");
    SceneObject& child = world.CreateObject("child", &o.GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    // The Refs turn false when their targets go. The plain references must not be used after the
    // step that destroys them.
    Ref<SceneObject> ref(&o);
    Ref<Recorder> childRef(child.GetComponent<Recorder>());
    engine.Step();
    journal.clear();

    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    EXPECT_EQ(world.FindRootObject("o"), &o);
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.FindRootObject("o"), nullptr);
    // The child still gets its whole frame before it is disabled and destroyed along with its
    // parent.
    EXPECT_EQ(journal, (Journal{"child:frame", "child:after", "child:disabled", "child:destroyed"}));
}

TEST_F(LifecycleTest, ImmediateDestroyRunsCallbacksAtOnce) {
    SceneObject& o = world.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(journal);
    Ref<Recorder> ref(&r);
    world.DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"created", "enabled", "disabled", "destroyed"}));
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    // A further frame must add nothing: the four entries are all this component will write.
    engine.Step();
    EXPECT_EQ(journal.size(), 4u);
}

// Four frames count 0.4 s of the 0.5 s. Ten frames at time scale 0 add nothing, and the next one
// at scale 1 makes 0.5 s, so the object goes.
TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    SceneObject& o = world.CreateObject("o");
    Ref<SceneObject> ref(&o);
    world.Destroy(o, 0.5f);
    engine.Step(4);  // 0.4 s
    EXPECT_TRUE(ref);
    engine.GetRuntime().GetClock().SetTimeScale(0);
    engine.Step(10);
    EXPECT_TRUE(ref);
    engine.GetRuntime().GetClock().SetTimeScale(1);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNext) {
    struct Spawner : Engine::Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void OnFrame() override {
            if (spawned) return;
            // Set before the add, so that later frames do not add another Recorder.
            spawned = true;
            GetSceneObject().AddComponent<Recorder>(*journal, "late");
        }
    };
    SceneObject& o = world.CreateObject("o");
    o.AddComponent<Spawner>().journal = &journal;
    engine.Step(2);
    // Two frames ran, but "frame" and "after" appear once: the frame that added the component gave
    // it only "created" and "enabled".
    EXPECT_EQ(journal, (Journal{"late:created", "late:enabled", "late:first", "late:frame", "late:after"}));
}

TEST_F(LifecycleTest, DestroyingDuringAWalkSkipsTheVictim) {
    struct Killer : Engine::Component {
        Engine::Component* victim = nullptr;
        void OnFrame() override {
            if (victim) GetSceneObject().GetWorld().DestroyImmediate(*victim);
            // The pointer dangles once its component is destroyed, so it is cleared before the
            // next frame can use it.
            victim = nullptr;
        }
    };
    SceneObject& o = world.CreateObject("o");
    auto& killer = o.AddComponent<Killer>();
    auto& victim = o.AddComponent<Recorder>(journal, "v");
    // Runs one frame with no victim set, so the victim's "first" is over and the journal then
    // shows the walk alone.
    engine.Step();
    journal.clear();
    killer.victim = &victim;
    engine.Step();
    EXPECT_EQ(journal, (Journal{"v:disabled", "v:destroyed"}));
}

}  // namespace
