// The request queue's order as loaders come and go through the places it keeps for reuse.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/bundles/AssetBundleRequestQueue.h"
#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/MissAssetBundleLoader.h"

namespace {

using LoaderPtr = std::shared_ptr<Zeph::AssetBundleLoader>;

struct RequestQueueTest : ::testing::Test {
    LoaderPtr Loader(const std::string& name, int priority = 0) {
        auto loader = std::make_shared<Zeph::MissAssetBundleLoader>(name, system);
        loader->prority(priority);
        return loader;
    }
    std::vector<std::string> Drain() {
        std::vector<std::string> order;
        while (const LoaderPtr loader = queue.PopFirst()) order.push_back(loader->bundleName);
        return order;
    }

    Zeph::AssetBundleSystem system;
    Zeph::AssetBundleRequestQueue queue;
};

// The second round joins through places the first round left, a loader pushed twice among them.
TEST_F(RequestQueueTest, ReusedPlacesKeepTheOrderAndHoldNoLoader) {
    const LoaderPtr a = Loader("a"), b = Loader("b"), c = Loader("c", 5);
    for (const auto& loader : {a, b, c}) queue.Push(loader);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"c", "a", "b"}));

    LoaderPtr going = Loader("gone");
    const std::weak_ptr<Zeph::AssetBundleLoader> gone = going;
    queue.Push(std::move(going));
    EXPECT_EQ(queue.PopFirst()->bundleName, "gone");
    EXPECT_TRUE(gone.expired()) << "a place kept for reuse still holds its loader";

    const LoaderPtr d = Loader("d"), e = Loader("e", 5);
    for (const auto& loader : {d, a, e, a}) queue.Push(loader);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"e", "a", "d"}));
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
