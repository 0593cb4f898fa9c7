/*
 * Checks that the full version string is the short version plus a dot and the build number from
 * the settings, with 1 standing in when the text, the entry or its value is absent. Each row
 * writes its settings if it has them, reloads the configuration and compares the ending.
 */
#include "core/startup/ApplicationVer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/startup/SystemConfigFixture.h"

namespace CoreTest {
namespace {

using Kestrel::ApplicationVer;

struct Build {
    const char* label;
    const char* settings;  // the settings text, none when null
    const char* suffix;
};

class StringVersionTest : public SystemConfigTest, public testing::WithParamInterface<Build> {};

TEST_P(StringVersionTest, EndsInTheBuildNumberOrOne) {
    if (GetParam().settings) WriteSettings(GetParam().settings);
    Kestrel::SystemConfig::loadConf();

    // An empty short version would let the comparison below pass on the suffix alone, so it is
    // ruled out first.
    ASSERT_FALSE(ApplicationVer::ShortStringVersion().empty());
    EXPECT_EQ(ApplicationVer::StringVersion(), ApplicationVer::ShortStringVersion() + GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, StringVersionTest,
    testing::Values(Build{"NoText", nullptr, ".1"},
                    Build{"NoBuildVer", R"(<c><i name="ServerEnv" val="prd"/></c>)", ".1"},
                    Build{"EmptyBuildVer", R"(<c><i name="BuildVer" val=""/></c>)", ".1"},
                    Build{"BuildVer", R"(<c><i name="BuildVer" val="305"/></c>)", ".305"}),
    [](const testing::TestParamInfo<Build>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace CoreTest
