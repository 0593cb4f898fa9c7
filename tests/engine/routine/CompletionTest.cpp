/*
 * Checks a copyable holder for callables through what it returns and through how many copies of
 * its callable are alive. The typed tests run the same steps on a small and a large callable,
 * since the two are stored differently. Each callable shares the fixture's token, so the use count
 * is one for the fixture plus one for each live copy.
 */
#include "engine/routine/Completion.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using Engine::Completion;

// A counting callable of either size: small ones are held in place, large ones on the heap. Each keeps
// `token` alive, so the token's use count tells how many copies of the callable exist.
template <size_t Padding>
struct Counter {
    std::shared_ptr<int> token;
    std::array<char, Padding> padding{};
    int calls = 0;
    int operator()(int step) {
        calls += step;
        // The token holds 100, so a result is 100 plus the steps so far: 1 and then 2 give 101 and
        // 103.
        return calls + *token;
    }
};

template <class Callable>
class CompletionTest : public ::testing::Test {
protected:
    std::shared_ptr<int> token = std::make_shared<int>(100);
    Callable Make() const { return Callable{token}; }
};

using Sizes = ::testing::Types<Counter<1>, Counter<64>>;
TYPED_TEST_SUITE(CompletionTest, Sizes);

TYPED_TEST(CompletionTest, KeepsItsStateFromCallToCallAndCopiesGoTheirOwnWay) {
    const Completion<int(int)> first = this->Make();
    EXPECT_EQ(first(1), 101);
    EXPECT_EQ(first(2), 103);
    Completion<int(int)> copy = first;
    // The copy was made at a count of 3, so 3 + 10 gives 113.
    EXPECT_EQ(copy(10), 113);
    EXPECT_EQ(first(1), 104) << "the copy's calls are its own";
    const Completion<int(int)> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(moved(0), 113);
}

TYPED_TEST(CompletionTest, ReleasesWhatItCapturedOnceEachWay) {
    EXPECT_EQ(this->token.use_count(), 1);
    {
        Completion<int(int)> held = this->Make();
        EXPECT_EQ(this->token.use_count(), 2);
        Completion<int(int)> copy = held;
        EXPECT_EQ(this->token.use_count(), 3);
        Completion<int(int)> moved = std::move(held);
        EXPECT_EQ(this->token.use_count(), 3);
        copy = moved;  // the copy's own callable goes first
        EXPECT_EQ(this->token.use_count(), 3);
        // The copy's old callable is released and the moved one changes hands, leaving the fixture
        // and one holder.
        copy = std::move(moved);
        EXPECT_EQ(this->token.use_count(), 2);
        copy = nullptr;
        EXPECT_EQ(this->token.use_count(), 1);
        held = this->Make();
        moved = held;
        // Moving onto itself must keep the callable: the fixture, `moved` and `held` make 3.
        held = std::move(held);
        EXPECT_EQ(this->token.use_count(), 3);
    }
    EXPECT_EQ(this->token.use_count(), 1);
}

TEST(CompletionEmptyTest, AnEmptyOneSaysSoAndThrowsWhenCalled) {
    Completion<void()> none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none(), std::bad_function_call);
    // The reference parameter must pass through the holder unchanged, and a null pointer is a
    // valid argument.
    Completion<bool(const std::shared_ptr<int>&)> some = [](const std::shared_ptr<int>& p) { return !p; };
    EXPECT_TRUE(some);
    EXPECT_TRUE(some(nullptr));
}

}  // namespace
