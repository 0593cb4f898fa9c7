// The content tool's table sources: compiled into table files, packed into bundles beside the bundle
// sources, and loaded by the game through its resources; bad sources are named and the others compiled.

#include <gtest/gtest.h>

#include "data/bundles/BundleFixture.h"
#include "content/PackageBuild.h"
#include "content/SourceKinds.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/LoadConfig.h"
#include "data/tables/TableRecords.h"

namespace BundleTest {
namespace {

using Kestrel::ConfigDataManager;

class TableFilesTest : public BundleFixture {
protected:
    // The registry is static, so tables loaded by one test would still be registered in the next.
    ~TableFilesTest() override { ConfigDataManager::ResetForTest(); }

    // Puts a source file under the content folder and creates the folders above it as needed. The
    // stream is a temporary and closes at the end of its statement, so the text is on disk before
    // Build reads it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((content / relative).parent_path());
        std::ofstream(content / relative) << text;
    }
    // Returns the problems found, one string each; an empty list means that everything was built.
    std::vector<std::string> Build() {
        return ZephContent::BuildPackage(content, package, ZephContent::SourceKinds());
    }
};

TEST_F(TableFilesTest, TableSourcesBecomeBundlesTheGameLoads) {
    // The second row leaves out textLK, which must load as 0 and is not a problem for the build.
    Write("Tables/TextTable.json",
          R"([{"id": 1, "text": "雨伞", "textLK": 30001}, {"id": 2, "text": "屋外"}])");
    Write("AB/Texts/Note.txt", "A note");
    ASSERT_EQ(Build(), std::vector<std::string>{});
    // The two kinds of source get their names differently: a table's bundle is named after the
    // .bytes file the loader asks for, while a file below AB keeps its path without that folder.
    EXPECT_TRUE(fs::exists(BundleFolder() / BundleName("Config/ConfigData/TextTable.bytes")));
    EXPECT_TRUE(fs::exists(BundleFolder() / BundleName("Texts/Note.txt")));
    // The working folder must not stay behind in the finished package.
    EXPECT_FALSE(fs::exists(package / "staging"));

    // Boot comes after Build, since the game needs the bundles in place. LoadConfig gets no
    // callback here and so takes the file from the game's own resources.
    Boot();
    Zeph::LoadConfig(Zeph::TextTable::StaticClass()).load();
    const auto* rows = ConfigDataManager::GetDataArrByName<Zeph::TextTable>();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    const auto umbrella = ConfigDataManager::GetDataById<Zeph::TextTable>(1);
    EXPECT_EQ(umbrella->text, "雨伞");
    EXPECT_EQ(umbrella->textLK, 30001u);
    EXPECT_EQ(ConfigDataManager::GetDataById<Zeph::TextTable>(2)->textLK, 0u) << "a member left out";
}

TEST_F(TableFilesTest, TablesAreBundledWithoutBundleSources) {
    Write("Tables/MapTable.json", R"([{"id": 1, "mapName": "旧书店", "mapNameLK": 20001}])");
    ASSERT_EQ(Build(), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(BundleFolder() / BundleName("Config/ConfigData/MapTable.bytes")));
    // The dependency file is written even if there is no AB folder, just tables.
    EXPECT_TRUE(fs::exists(BundleFolder() / "dep.all"));
}

struct BadTable {
    const char* name;
    const char* file;
    // The content of the file, taken as it is; it need not be valid JSON.
    const char* text;
    const char* named;  // what the problem says besides the file
};

class BadTableTest : public TableFilesTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BadTableTest, IsNamedAndTheOtherTablesStillLoad) {
    Write(GetParam().file, GetParam().text);
    // A good table beside the bad one. It must not add a problem, and its bundle must still be
    // built.
    Write("Tables/MapTable.json", R"([{"id": 1}])");
    const auto problems = Build();
    ASSERT_EQ(problems.size(), 1u);
    // Position 0 means that the problem begins with the full path of the source, followed by a
    // colon.
    EXPECT_EQ(problems[0].find((content / GetParam().file).string() + ": "), 0u) << problems[0];
    EXPECT_NE(problems[0].find(GetParam().named), std::string::npos) << problems[0];
    EXPECT_TRUE(fs::exists(BundleFolder() / BundleName("Config/ConfigData/MapTable.bytes")));
}

// Rows count from 0 in the messages: the unknown member txt is in the second row, so it is
// reported as [1].txt, and the null row as [1]. MapTables differs from the good MapTable by one
// letter, so both files can lie side by side.
INSTANTIATE_TEST_SUITE_P(
    Sources, BadTableTest,
    ::testing::Values(BadTable{"NoSuchTable", "Tables/MapTables.json", "[]", "MapTables is not a table"},
                      BadTable{"NotAnArray", "Tables/TextTable.json", R"({"id": 1})", "an array of rows"},
                      BadTable{"UnknownMember", "Tables/TextTable.json", R"([{"id": 1}, {"txt": "x"}])",
                               "[1].txt: is not a member of TextTable"},
                      BadTable{"NullRow", "Tables/TextTable.json", R"([{"id": 1}, null])", "[1]"},
                      BadTable{"NotJson", "Tables/TextTable.json", "[{", "parse error"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BundleTest
