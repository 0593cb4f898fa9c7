// The grid's cell table against a standard map: the same cells, with the same ids, after a long run of
// insertions and removals whose keys crowd into the same runs of slots.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/physics/CellTable.h"

namespace {

TEST(CellTableTest, FindsWhatAStandardMapHoldsThroughGrowthAndRemovals) {
    Engine::CellTable table;
    std::map<uint64_t, std::vector<int32_t>> expected;
    std::mt19937_64 random(7);
    // Neighbouring cells as the grid packs them, 21 bits per axis, and a few keys from far away.
    const auto key = [&random] {
        if (random() % 8 == 0) return (random() | 1u);
        const uint64_t x = 1000 + random() % 12, y = 1000 + random() % 3, z = 1000 + random() % 40;
        return x | y << 21 | z << 42;
    };
    for (int op = 0; op < 20000; ++op) {
        const uint64_t k = key();
        if (random() % 3 == 0) {
            table.Erase(k);
            expected.erase(k);
        } else {
            table[k].push_back(op);
            expected[k].push_back(op);
        }
        const uint64_t probe = key();
        const std::vector<int32_t>* found = table.Find(probe);
        const auto it = expected.find(probe);
        ASSERT_EQ(found != nullptr, it != expected.end()) << "op " << op;
        if (found) {
            ASSERT_EQ(*found, it->second) << "op " << op;
        }
    }
    EXPECT_EQ(table.Size(), expected.size());
    ASSERT_FALSE(expected.empty());
    for (const auto& [k, ids] : expected) {
        ASSERT_NE(table.Find(k), nullptr);
        EXPECT_EQ(*table.Find(k), ids);
    }
    for (const auto& [k, ids] : expected) table.Erase(k);
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(expected.begin()->first), nullptr);
}

}  // namespace
