// The motion table's per-character rows: the first row of a motion stays, and a copied character shares
// the very rows of its source.

#include <gtest/gtest.h>

#include "world/characters/RigData.h"

namespace {

using namespace Zeph;

constexpr auto kIdle = static_cast<EMotion>(1);
constexpr auto kWalk = static_cast<EMotion>(161);

TEST(RigDataTest, ACopiedCharacterSharesItsSourcesRowsAndTheFirstRowStillWins) {
    RigData table;
    table.AddInfo(4, kIdle, "idle_45_suit", "suit_45", true, 1);
    EXPECT_EQ(table.GetConfig(30), nullptr);
    table.CopyInfo(99, 30);
    EXPECT_EQ(table.GetConfig(30), nullptr) << "no source, no copy";

    table.CopyInfo(4, 30);
    ASSERT_NE(table.GetConfig(30), nullptr);
    EXPECT_EQ(table.GetConfig(30), table.GetConfig(4)) << "one shared object, not a copy of the rows";
    table.AddInfo(4, kWalk, "walk", "suit_90", true, 1.1f);
    table.AddInfo(30, kIdle, "other", "other", false, 2);
    const RigAnimaInfo* walk = table.GetInfo(30, kWalk);
    ASSERT_NE(walk, nullptr) << "a row added to the source later shows on the copy";
    EXPECT_EQ(walk->skin, "suit_90");
    EXPECT_EQ(table.GetInfo(4, kIdle)->animationName, "idle_45_suit") << "the first row of a motion stays";
}

}  // namespace
