/*
 * Checks that a table row survives being turned into bytes and back, and how large the byte buffer
 * is. Object2Bytes returns its whole buffer, with zeros after the data, so the size follows the
 * growth of the buffer and not the data alone. DepthClone is checked to give an equal but separate
 * object.
 */
#include "core/util/ZephHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph {
namespace {

using Test::TestTable;

std::shared_ptr<TestTable> Row() {
    auto row = std::make_shared<TestTable>();
    row->id = 3;
    row->name = "行";
    return row;
}

TEST(ZephHelperTest, Object2BytesReturnsTheWholeGrowableBuffer) {
    auto row = Row();
    auto bytes = ZephHelper::Object2Bytes(*row);
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(bytes->size(), 256u);  // the first growth of an empty stream
    auto data = Engine::Nrbf::WriteObject(*row);
    ASSERT_TRUE(data);
    // The front of the buffer must equal what the writer alone produces; the rest is padding,
    // which Bytes2Object has to tolerate below.
    EXPECT_TRUE(std::equal(data->begin(), data->end(), bytes->begin()));
    EXPECT_TRUE(std::all_of(bytes->begin() + static_cast<ptrdiff_t>(data->size()), bytes->end(),
                            [](uint8_t b) { return b == 0; }));
    auto back = ZephHelper::Bytes2Object(*bytes, Zeph::Test::Registry());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(Zeph::Test::Diff(row, std::dynamic_pointer_cast<TestTable>(*back)), "");
}

TEST(ZephHelperTest, Object2BytesStartsFromTheGivenCapacityAndDoubles) {
    auto row = Row();
    const size_t data = Engine::Nrbf::WriteObject(*row)->size();
    // A capacity that is large enough is kept as it is, so all 1000 bytes come back.
    EXPECT_EQ(ZephHelper::Object2Bytes(*row, 1000)->size(), 1000u);
    EXPECT_EQ(ZephHelper::Object2Bytes(*row, 8)->size(), 256u);
    // One byte too small forces a single growth to twice the capacity, but to at least 256. With
    // 200 bytes of data, 199 would grow to 398.
    const auto nearly = static_cast<int32_t>(data - 1);
    EXPECT_EQ(ZephHelper::Object2Bytes(*row, nearly)->size(), std::max<size_t>(2 * (data - 1), 256));
    // A negative capacity gives an error result.
    EXPECT_FALSE(ZephHelper::Object2Bytes(*row, -1));
}

TEST(ZephHelperTest, DepthCloneAndDamagedBytes) {
    auto row = Row();
    auto copy = ZephHelper::DepthClone(*row);
    ASSERT_TRUE(copy) << copy.error();
    EXPECT_NE(copy->get(), row.get());
    EXPECT_EQ(Zeph::Test::Diff(row, std::dynamic_pointer_cast<TestTable>(*copy)), "");
    auto bytes = *ZephHelper::Object2Bytes(*row);
    // Cuts the stream off after 20 bytes, so reading must fail instead of giving a half-filled
    // row.
    bytes.resize(20);
    EXPECT_FALSE(ZephHelper::Bytes2Object(bytes, Zeph::Test::Registry()));
}

}  // namespace
}  // namespace Zeph
