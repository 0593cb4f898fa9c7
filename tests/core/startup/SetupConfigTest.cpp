/*
 * Guards the stored form of the setup configuration. One test pins the names and order of the
 * serialized members; the other writes objects to bytes, reads them back and compares the two,
 * then checks the values a default object starts with.
 */
#include "core/startup/SetupConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"

namespace Zeph {
namespace {

// Nineteen of the first build, then the update's storage and limits, which older files lack.
TEST(SetupConfigTest, TheFileHoldsItsMembersInOrder) {
    std::vector<std::string> names;
    for (const auto* m : SetupConfig::StaticClass().Serialized()) names.push_back(m->storedName);
    // The vectors are compared whole, so a member that is renamed, moved, added or dropped fails
    // the test. The last eight entries, from ossEndpoint on, are the ones older files lack; a new
    // member has to be entered here as well.
    const std::vector<std::string> expected = {"testEnable",
                                               "testInput",
                                               "allowDebug",
                                               "showGuide",
                                               "handheldMode",
                                               "mobileMode",
                                               "openHotfix",
                                               "isTrc",
                                               "forSteamDeckAudit",
                                               "allowSteam",
                                               "allowEpic",
                                               "allowSendLog",
                                               "allowCardGame",
                                               "platform",
                                               "versionId",
                                               "packageName",
                                               "gameVersion",
                                               "serverEnv",
                                               "titleIdForTransferringPs4",
                                               "ossEndpoint",
                                               "ossBucket",
                                               "ossCaFile",
                                               "hotUpdateUnpackLimit",
                                               "hotUpdateVersionFileLimit",
                                               "hotUpdateTimeLimit",
                                               "hotUpdateLowSpeed",
                                               "hotUpdateLowSpeedTime"};
    EXPECT_EQ(names, expected);
    // The registered name has a dot between namespace and type, where C++ writes two colons.
    EXPECT_EQ(SetupConfig::StaticClass().Name(), "Zeph.SetupConfig");
}

TEST(SetupConfigTest, NullTextsStayNullThroughTheFile) {
    Engine::Nrbf::ReadOptions options;
    // The registry supplies the classes the reader can build from the bytes.
    options.registry = &SetupConfig::FileClasses();
    // The default object brings the null texts, and the sample a second set of values.
    for (const auto& written : {std::make_shared<SetupConfig>(), Zeph::Test::SampleSetup()}) {
        auto bytes = Engine::Nrbf::WriteObject(*written);
        // Each result is asserted before it is dereferenced; a failure ends the test and prints
        // the error text.
        ASSERT_TRUE(bytes) << bytes.error();
        auto read = Engine::Nrbf::ReadObjectAs<SetupConfig>(*bytes, options);
        ASSERT_TRUE(read) << read.error();
        // An empty text from Diff means that it found no difference.
        EXPECT_EQ(Zeph::Test::Diff(written, *read), "");
    }
    SetupConfig defaults;
    EXPECT_EQ(defaults.platform, std::nullopt);
    EXPECT_EQ(defaults.versionId, std::nullopt);
    EXPECT_EQ(defaults.titleIdForTransferringPs4, std::nullopt);
    // The getter gives a plain empty text on a default object, whereas the optional fields above
    // hold null.
    EXPECT_EQ(defaults.GetPackageName(), "");
    // This flag starts out true, so a default object differs from a zeroed one.
    EXPECT_TRUE(defaults.showGuide);
}

}  // namespace
}  // namespace Zeph
