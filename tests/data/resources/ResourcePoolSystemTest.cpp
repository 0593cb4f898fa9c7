// The pools by path: copies handed out at once or through requests, and pools dropped once idle.

#include <gtest/gtest.h>

#include "core/loop/Main.h"
#include "data/bundles/BundleFixture.h"
#include "data/resources/ResourcePoolSystem.h"
#include "engine/scene/World.h"

namespace BundleTest {
namespace {

using Zeph::ResourcePoolSystem;

// Runs ResourcePoolSystem in a packed, booted game and checks what it keeps for each path. The
// first getObject() that loads a path, or the first request for it, makes a pool; copies then come
// from its one loaded resource, straight from the call in the first case and through a callback
// some frames later in the second. The fixture's frame step is the clock for idle time, so the
// tests count frames to see a pool dropped. The last test does without the fixture and calls
// init() on a system of its own.
constexpr const char* kChime = "Prefabs/Chime.template";

struct ResourcePoolSystemTest : BundleFixture {
    void SetUp() override {
        PackStandard();
        Boot();
        pools = Kestrel::Game::Get()->addObjToCreateList<ResourcePoolSystem>(
            std::make_unique<ResourcePoolSystem>(), true, true, false, false);
        // Whole milliseconds survive the game loop's truncation of the frame time.
        FrameTime(1.5f);
    }

    // Borrowed: SetUp() moves the system into the create list and keeps the typed pointer that
    // comes back.
    ResourcePoolSystem* pools = nullptr;
};

TEST_F(ResourcePoolSystemTest, InitMakesAnInactiveHolderUnderTheEntryObject) {
    const Engine::Transform* root = Kestrel::Main::Get()->GetTransform().Find("ResourcePool");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
    EXPECT_EQ(&ResourcePoolSystem::Get(), pools);
}

TEST_F(ResourcePoolSystemTest, TwoGetObjectsLoadOnceAndGiveTwoCopies) {
    Engine::SceneObject* first = pools->getObject(kChime);
    const Zeph::ResourcePool* pool = pools->FindPool(kChime);
    ASSERT_NE(pool, nullptr);
    // Taken before the second call, so an equal value afterwards shows that both copies share one
    // load.
    const auto resource = pool->Resource;
    Engine::SceneObject* second = pools->getObject(kChime);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Name(), "Chime");
    EXPECT_EQ(second->GetTransform().Parent(), nullptr);
    EXPECT_EQ(pools->FindPool(kChime), pool);
    EXPECT_EQ(pool->Resource, resource);
}

TEST_F(ResourcePoolSystemTest, APathThatDoesNotLoadIsLoggedAndTriedAgainNextTime) {
    EXPECT_EQ(pools->getObject("Prefabs/Missing.template"), nullptr);
    EXPECT_TRUE(engine.Logged("can't load Prefabs/Missing.template"));
    // A failed load leaves no pool behind, so the next call starts from nothing.
    EXPECT_EQ(pools->FindPool("Prefabs/Missing.template"), nullptr);
    // A loaded resource that is no object template pools, but copies nothing.
    EXPECT_EQ(pools->getObject("Texts/Note.txt"), nullptr);
    EXPECT_NE(pools->FindPool("Texts/Note.txt"), nullptr);
}

TEST_F(ResourcePoolSystemTest, APoolGoesAtTheFrameItsIdleTimeReachesFifteenSecondsAndGetObjectDoesNotCount) {
    ASSERT_NE(pools->getObject(kChime), nullptr);
    // At 1.5 s a frame this is 7.5 s; the four frames below make it 13.5 s and one more 15 s. Had
    // the getObject() between them restarted the time, the pool would be only 7.5 s idle at the
    // end and still there.
    Frames(5);
    EXPECT_NE(pools->getObject(kChime), nullptr);
    Frames(4);
    ASSERT_NE(pools->FindPool(kChime), nullptr) << "13.5 s idle";
    Frames();
    EXPECT_EQ(pools->FindPool(kChime), nullptr) << "15 s idle";
    EXPECT_NE(pools->getObject(kChime), nullptr);
    EXPECT_NE(pools->FindPool(kChime), nullptr);
}

TEST_F(ResourcePoolSystemTest, ARequestAddsThePoolAtOnceAndKeepsItAlive) {
    std::vector<Engine::SceneObject*> copies;
    std::shared_ptr<Zeph::KSResourceRequest> request;
    const auto returned = pools->requestResource(
        kChime, [&](Engine::SceneObject* copy) { copies.push_back(copy); }, request);
    EXPECT_EQ(returned, request);
    ASSERT_NE(request, nullptr);
    const Zeph::ResourcePool* pool = pools->FindPool(kChime);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Path, kChime);
    EXPECT_FALSE(pool->Resource);
    ASSERT_TRUE(FramesUntil([&] { return !copies.empty(); }, 5));
    ASSERT_NE(copies[0], nullptr);
    EXPECT_EQ(copies[0]->Name(), "Chime");
    EXPECT_TRUE(pools->FindPool(kChime)->Resource);

    // Every request restarts the idle time, which the load has already run up.
    pools->requestResource(
        kChime, [&](Engine::SceneObject* copy) { copies.push_back(copy); }, request);
    // Nine frames are 13.5 s since the second request; the tenth makes 15 s, and the pool goes.
    Frames(9);
    EXPECT_NE(pools->FindPool(kChime), nullptr);
    EXPECT_EQ(copies.size(), 2u);
    Frames();
    EXPECT_EQ(pools->FindPool(kChime), nullptr);
}

TEST(ResourcePoolSystemRootTest, WithoutAnEntryObjectTheHolderSurvivesSceneChanges) {
    EngineTest::GameEngine engine;
    ResourcePoolSystem pools;
    pools.init();
    Engine::World& world = engine->GetWorld();
    world.ReplaceActiveScene("Next");
    engine->Step();
    const Engine::SceneObject* root = world.FindRootObject("ResourcePool");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace BundleTest
