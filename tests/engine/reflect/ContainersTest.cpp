/*
 * Exercises the engine's dictionary and hash set through plain calls and reads their bucket
 * counts, which are 0 before the first key and then step through fixed primes. The tests pin
 * enumeration order and growth together, since both follow from how slots are filled and reused.
 */
#include "engine/reflect/Containers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> Keys(const Dictionary<std::string, int>& d) {
    std::vector<std::string> keys;
    d.ForEach([&](const std::string& k, int) { keys.push_back(k); });
    return keys;
}

TEST(DictionaryTest, EnumeratesInInsertionOrderAndReusesRemovedSlots) {
    Dictionary<std::string, int> d;
    EXPECT_EQ(d.HashSize(), 0);
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    EXPECT_EQ(d.HashSize(), 3);
    EXPECT_FALSE(d.Add("a", 9));
    EXPECT_EQ(*d.Find("a"), 1);
    d.Remove("b");
    d.Add("d", 4);
    // The freed slot of "b" takes the next key, as the standard dictionary does.
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"a", "d", "c"}));
    // Removing "b" freed a slot for "d", so three keys still fill three buckets, and this fourth
    // one forces the step to 7.
    d.Add("e", 5);
    EXPECT_EQ(d.HashSize(), 7);
}

TEST(DictionaryTest, EmptiedDictionaryKeepsItsBuckets) {
    Dictionary<int, int> d;
    d.Add(1, 1);
    d.Remove(1);
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_EQ(d.HashSize(), 3);
}

TEST(HashSetTest, GrowsThroughTheStandardPrimes) {
    HashSet<int> s;
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        s.Add(i);
        if (seen.empty() || seen.back() != s.Capacity()) seen.push_back(s.Capacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 7, 17, 37, 89}));
}

}  // namespace
}  // namespace Engine
