// Pooled requests: one load per path however many ask, a copy for each requester, answers for a loaded
// resource in the next frame's task tick, and cancelled requests that stay silent.

#include <gtest/gtest.h>

#include "data/bundles/BundleFixture.h"
#include "data/bundles/KSResourceRequest.h"
#include "data/bundles/ResourcePool.h"

namespace BundleTest {
namespace {

struct ResourcePoolTest : BundleFixture {
    void SetUp() override {
        PackStandard();
        Boot();
    }
};

TEST_F(ResourcePoolTest, RequestsBeforeTheLoadShareItAndEachGetsItsOwnCopy) {
    Zeph::ResourcePool pool("Prefabs/Chime.template");
    std::vector<Engine::SceneObject*> copies;
    std::shared_ptr<Zeph::LoadInfo> first, second;
    pool.request([&](Engine::SceneObject* copy) { copies.push_back(copy); }, first);
    pool.request([&](Engine::SceneObject* copy) { copies.push_back(copy); }, second);
    ASSERT_TRUE(first->_assetBundleLoader);
    EXPECT_EQ(first->_assetBundleLoader, second->_assetBundleLoader);
    ASSERT_TRUE(FramesUntil([&] { return copies.size() == 2; }));
    ASSERT_NE(copies[0], nullptr);
    ASSERT_NE(copies[1], nullptr);
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_EQ(copies[1]->Name(), "Chime");
    EXPECT_TRUE(pool.Resource);

    // Loaded: the answer comes with the next frame's task tick, without the bundle system.
    std::shared_ptr<Zeph::LoadInfo> third;
    pool.request([&](Engine::SceneObject* copy) { copies.push_back(copy); }, third);
    EXPECT_EQ(copies.size(), 2u);
    EXPECT_FALSE(third->_assetBundleLoader);
    Frames();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[2], nullptr);
    EXPECT_NE(copies[2], copies[0]);
}

TEST_F(ResourcePoolTest, CancelledRequestsAndAPoolThatGoesHearNothing) {
    int answers = 0;
    Zeph::ResourcePool pool("Prefabs/Lamp.template");
    Zeph::KSResourceRequest cancelled(pool, [&](Engine::SceneObject*) { ++answers; });
    Zeph::KSResourceRequest kept(pool, [&](Engine::SceneObject*) { ++answers; });
    cancelled.cancelRequest();
    ASSERT_TRUE(FramesUntil([&] { return answers == 1; }));
    Frames(2);
    EXPECT_EQ(answers, 1);

    {
        Zeph::ResourcePool pending("Prefabs/Chime.template");
        Zeph::KSResourceRequest request(pending, [&](Engine::SceneObject*) { ++answers; });
    }
    Frames(4);
    EXPECT_EQ(answers, 1);
}

TEST_F(ResourcePoolTest, APoolLivesWhileItIsRequestedWithinItsExistenceTime) {
    Zeph::ResourcePool pool("Texts/Note.txt");
    EXPECT_TRUE(pool.update(14.0f));
    std::shared_ptr<Zeph::LoadInfo> info;
    pool.request({}, info);
    EXPECT_TRUE(pool.update(14.9f));
    EXPECT_FALSE(pool.update(0.1f));
}

}  // namespace
}  // namespace BundleTest
