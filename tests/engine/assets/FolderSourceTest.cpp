/*
 * Reads each prepared name through a FolderSource over the package's asset folder; a name without
 * a target must fail with an error, the others must give the target's bytes.
 */
#include "engine/assets/FolderSource.h"

#include <gtest/gtest.h>

#include "engine/io/HostileFiles.h"

namespace Engine {
namespace {

using namespace Testing;

class FolderSourceTest : public testing::TestWithParam<PackagedName> {};

TEST_P(FolderSourceTest, ReadsOnlyRegularFilesInsideTheFolder) {
    const PackagedName& name = GetParam();
    HostilePackage package;
    const FolderSource source(package.Assets());
    auto bytes = source.Read(name.name);
    if (!name.target) {
        ASSERT_FALSE(bytes) << name.name;
        // The error must contain the name asked for, so a failed read can be traced.
        EXPECT_NE(bytes.error().find(name.name), std::string::npos) << bytes.error();
        return;
    }
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(*bytes, package.Content(name.target));
}

INSTANTIATE_TEST_SUITE_P(Names, FolderSourceTest, testing::ValuesIn(PackagedNames()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Engine
