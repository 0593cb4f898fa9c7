/*
 * Checks that loading a registered scene replaces the active one at the end of a frame. A scene is
 * registered as a function that fills it. LoadAsync returns an operation to watch, and the next
 * step runs the old scene's last frame, destroys its objects, builds the new scene and reports it
 * loaded.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "support/Recorder.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

struct SceneRegistryTest : ::testing::Test {
    // Declared first: components write to it until the engine is gone.
    EngineTest::Journal journal;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
    Engine::SceneRegistry& scenes = engine.GetRuntime().GetScenes();
};

TEST_F(SceneRegistryTest, LoadReplacesTheSceneButKeepsKeptAliveObjects) {
    scenes.Register("title", [this](Engine::Scene& scene) {
        // The third argument puts the object into the scene being loaded. Returning true reports
        // that the scene was built.
        world.CreateObject("menu", nullptr, &scene).AddComponent<EngineTest::Recorder>(journal, "menu");
        return true;
    });
    SceneObject& old = world.CreateObject("old");
    old.AddComponent<EngineTest::Recorder>(journal, "old");
    SceneObject& kept = world.CreateObject("kept");
    SceneObject& keptChild = world.CreateObject("child", &kept.GetTransform());
    world.KeepAlive(keptChild);  // keeps the whole tree from its root
    Ref<SceneObject> oldRef(&old), keptRef(&kept), childRef(&keptChild);

    std::string loadedName;
    scenes.OnSceneLoaded([&](Engine::Scene& s) { loadedName = s.Name(); });
    auto op = scenes.LoadAsync("title");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    // Drops what "old" wrote when it was added, so the journal starts with the frame that does the
    // load.
    journal.clear();
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(loadedName, "title");
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(world.ActiveScene().Name(), "title");
    ASSERT_NE(world.FindRootObject("menu"), nullptr);
    // The old object lives through a full frame and is destroyed before the new scene's objects
    // are made. "menu" has no "first" yet, as its first frame is still to come.
    EXPECT_EQ(journal, (EngineTest::Journal{"old:first", "old:frame", "old:after", "old:disabled", "old:destroyed", "menu:created",
                                            "menu:enabled"}));
}

TEST_F(SceneRegistryTest, UnknownSceneGivesNoOperation) {
    // An unregistered name gives null straight away, so callers must test the operation before
    // they use it.
    EXPECT_EQ(scenes.LoadAsync("nowhere"), nullptr);
}

}  // namespace
