/*
 * Clones an object graph and checks that the copy is equal in content, separate in memory, and
 * shares nodes inside itself where the original did.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/Clone.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph::Test {
namespace {

TEST(NrbfClone, CopiesTheWholeGraphApartWithSharingKept) {
    auto graph = SampleGraph();
    graph->first->cache = 5;
    auto copied = Engine::Nrbf::DepthClone(*graph);
    ASSERT_TRUE(copied) << copied.error();
    auto copy = std::dynamic_pointer_cast<Graph>(*copied);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Diff(graph, copy), "");
    EXPECT_NE(copy->first, graph->first);
    // first and second are one node in the sample, so the copy must hold one new node, not two
    // equal ones.
    EXPECT_EQ(copy->first, copy->second);
    EXPECT_EQ(copy->first->cache, 0);  // not serialised
    copy->ints.push_back(4);
    copy->first->name = "changed";
    EXPECT_EQ(graph->ints.size(), 3u);
    EXPECT_EQ(graph->first->name, "a");
    // Shared pointers in a cycle never free themselves, so both graphs are cut once the checks are
    // done.
    CutCycles(*graph);
    CutCycles(*copy);
}

TEST(NrbfClone, CopiesCollectionsOfClassesTheGraphHoldsNoInstanceOf) {
    Graph empty;  // lists, dictionaries and arrays of nodes, colours and vectors, none of them filled
    auto copied = Engine::Nrbf::DepthClone(empty);
    ASSERT_TRUE(copied) << copied.error();
    EXPECT_EQ(Diff(std::make_shared<Graph>(empty), std::dynamic_pointer_cast<Graph>(*copied)), "");
}

}  // namespace
}  // namespace Zeph::Test
