/*
 * Writes a sample object graph to bytes, reads it back through the sample registry, and checks
 * both that the values agree and that shared and cyclic references come back as the same objects.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/Clone.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph::Test {
namespace {

Engine::Nrbf::ReadOptions Options() {
    Engine::Nrbf::ReadOptions o;
    o.registry = &Registry();
    return o;
}

TEST(NrbfRoundTrip, GraphReadsBackEqualWithSharingKept) {
    auto graph = SampleGraph();
    auto bytes = Engine::Nrbf::WriteObject(*graph);
    ASSERT_TRUE(bytes) << bytes.error();
    auto read = Engine::Nrbf::ReadObjectAs<Graph>(*bytes, Options());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(Diff(graph, *read), "");
    EXPECT_EQ((*read)->first, (*read)->second);
    // Two hops return to the start, so the cycle was rebuilt and not unrolled.
    EXPECT_EQ((*read)->first->other->other, (*read)->first);
    CutCycles(*graph);
    CutCycles(**read);
}

}  // namespace
}  // namespace Zeph::Test
