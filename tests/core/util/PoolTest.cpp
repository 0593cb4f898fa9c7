/*
 * Checks pools that lend objects by reference and take them back for reuse. ObjectPool is driven
 * directly, with one hook run on each Get and one on each Release, while the list and set pools
 * share one typed test through two small adapters. Released elements form a stack, so the tests
 * compare addresses to see which element came back. A caller must release an element once and stop
 * using it afterwards.
 */
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "core/util/HashSetPool.h"
#include "core/util/ListPool.h"
#include "core/util/ObjectPool.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"

namespace {

struct Item {
    int uses = 0;
    bool clean = true;
};

TEST(ObjectPoolTest, CountsWhatItMadeAndHandsOutTheLastReleasedFirst) {
    Kestrel::ObjectPool<Item> pool([](Item& i) { ++i.uses; }, [](Item& i) { i.clean = true; });
    Item& a = pool.Get();
    Item& b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    EXPECT_EQ(pool.countInactive(), 0);

    a.clean = b.clean = false;
    pool.Release(a);
    pool.Release(b);
    EXPECT_TRUE(a.clean);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 2);

    // b was released last and so comes out first. Both are reused, which is why the total stays at
    // 2 and a has been through the get hook twice.
    EXPECT_EQ(&pool.Get(), &b);
    EXPECT_EQ(&pool.Get(), &a);
    EXPECT_EQ(a.uses, 2);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST(ObjectPoolTest, ReleasingTheTopElementAgainIsRefusedWithAnError) {
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    std::vector<Engine::LogEntry> errors;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { errors.push_back(e); });
    Kestrel::ObjectPool<Item> pool;
    Item& a = pool.Get();
    pool.Get();
    pool.Release(a);
    pool.Release(a);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, Engine::LogType::Error);
    EXPECT_EQ(errors[0].text, "Internal error. Trying to destroy object that is already released to pool.");
    // Pushed once only, so two callers never share it.
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(&pool.Get(), &a);
    // The pool is empty again after lending a, so it has to make a new element. Had a been pushed
    // twice, this call would return it a second time.
    EXPECT_NE(&pool.Get(), &a);
}

template <class Pool>
struct ContainerPoolTest : ::testing::Test {};

struct Lists {
    static auto& Get() { return Kestrel::ListPool<int>::Get(); }
    static void Release(std::vector<int>& list) { Kestrel::ListPool<int>::Release(list); }
};
struct Sets {
    static auto& Get() { return Kestrel::HashSetPool<int>::Get(); }
    static void Release(std::unordered_set<int>& set) { Kestrel::HashSetPool<int>::Release(set); }
};
using Pools = ::testing::Types<Lists, Sets>;
TYPED_TEST_SUITE(ContainerPoolTest, Pools);

TYPED_TEST(ContainerPoolTest, AReleasedContainerComesBackEmpty) {
    auto& container = TypeParam::Get();
    // Inserting at end() is the one form that both a vector and an unordered_set accept; the set
    // treats the position as a hint.
    for (int v : {1, 2, 3}) container.insert(container.end(), v);
    TypeParam::Release(container);
    auto& again = TypeParam::Get();
    EXPECT_EQ(&again, &container);
    EXPECT_TRUE(again.empty());
    TypeParam::Release(again);
}

}  // namespace
