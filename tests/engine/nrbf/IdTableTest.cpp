// What the reader records of an id stays found when the flat table grows past an id first kept aside.

#include <gtest/gtest.h>

#include "engine/nrbf/IdTable.h"

namespace Engine::Nrbf {
namespace {

TEST(NrbfIdTable, AFarIdKeepsItsStateWhenTheTableGrowsToIt) {
    for (const int32_t far : {10000, -10000}) {
        IdTable ids;
        ids.At(far) = IdEntry{IdState::Pending, 7};
        for (int32_t id = 1; id < 6000; ++id) ids.At(far < 0 ? -id : id).state = IdState::Record;
        EXPECT_EQ(ids.At(far).state, IdState::Pending) << far;
        EXPECT_EQ(ids.At(far).index, 7u) << far;
        EXPECT_EQ(ids.FirstPending(), far);
    }
}

}  // namespace
}  // namespace Engine::Nrbf
