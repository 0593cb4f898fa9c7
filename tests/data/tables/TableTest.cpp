// The table service over a registry filled in code: cached lookups, the indexes made at creation, named
// values, topic questions and the test-entry lists, and what it does over tables that failed to load.

#include <gtest/gtest.h>

#include "data/tables/TableFixture.h"
#include "engine/io/FileSystem.h"

namespace DataTest {
namespace {

using Kestrel::ConfigDataManager;
using Zeph::TableService;
using Zeph::ZephConfig;

// A dialogue row with its place in the dialogue order, which is separate from its id.
std::shared_ptr<Zeph::DialogTable> Line(uint32_t id, uint32_t index) {
    auto row = TableFixture::Row<Zeph::DialogTable>(id);
    row->index = index;
    return row;
}

// A topic row; several ids may carry the same word.
std::shared_ptr<Zeph::TopicTable> Topic(uint32_t id, std::string word) {
    auto row = TableFixture::Row<Zeph::TopicTable>(id);
    row->dialogName = std::move(word);
    return row;
}

// A named value, kept as text as a table would hold it; the service turns it into a number when
// asked.
std::shared_ptr<Zeph::ValueTable> Value(uint32_t id, std::string key, std::string value) {
    auto row = TableFixture::Row<Zeph::ValueTable>(id);
    row->keyName = std::move(key);
    row->value = std::move(value);
    return row;
}

// A data file row. The lookup by name goes by `chName`, while `filePath` says where the file lies.
std::shared_ptr<Zeph::DataFileTable> DataFile(uint32_t id, std::string chName, std::string filePath) {
    auto row = TableFixture::Row<Zeph::DataFileTable>(id);
    row->chName = std::move(chName);
    row->filePath = std::move(filePath);
    return row;
}

class TableTest : public TableFixture {
protected:
    // One test switches this static off; setting it back here keeps the order of the tests from
    // mattering, even when that test stops at a failed assertion.
    ~TableTest() override { ZephConfig::useDataFile = true; }
    // The service builds its indexes while it is created, so a test registers its rows before
    // calling this.
    TableService& Create() {
        TableService::CreateInstance();
        return TableService::Instance();
    }
};

TEST_F(TableTest, ALookupSharesTheRegistrysRecordAndLogsAMissingIdOnce) {
    Register<Zeph::DialogTable>({Line(10, 0), Line(11, 1)});
    Create();
    // Pointers are compared, not contents: the service hands out the registry's own record and
    // makes no copy.
    EXPECT_EQ(TableService::GetDialogTable(11),
              ConfigDataManager::GetDataArrByName<Zeph::DialogTable>()->at(1));
    EXPECT_EQ(TableService::GetDialogTable(12), nullptr);
    // The second miss must come from the remembered result. A fresh search would log again and
    // make the count below 2.
    EXPECT_EQ(TableService::GetDialogTable(12), nullptr);
    EXPECT_EQ(Logged("DialogTable can not found this id:12", Engine::LogType::Warning), 1);
    // A table that never loaded is a miss as well, remembered the same way.
    EXPECT_EQ(TableService::GetAudioTable(1), nullptr);
    EXPECT_EQ(TableService::GetAudioTable(1), nullptr);
    EXPECT_EQ(Logged("AudioTable can not found this id:1", Engine::LogType::Warning), 1);
}

// Index 2 finds id 102 among the indexes 0 to 2, and index 3, one past the end, gives null.
TEST_F(TableTest, CreationIndexesDialogueOrderAndDataFilesAndSetsTheFlag) {
    Register<Zeph::DialogTable>({Line(100, 0), Line(101, 1), Line(102, 2)});
    Register<Zeph::DataFileTable>({DataFile(1, "开场.gmov", "Movies/Day1/开场.gmov")});
    TableService& service = Create();
    EXPECT_TRUE(ZephConfig::loadedTable);
    EXPECT_EQ(service.GetDialogTableByIndex(2)->id, 102u);
    EXPECT_EQ(service.GetDialogTableByIndex(3), nullptr);
    EXPECT_EQ(service.GetDataFileTable("开场.gmov")->filePath, "Movies/Day1/开场.gmov");
    EXPECT_EQ(service.GetDataFileTable("结局.gmov"), nullptr);
    // Neither the missing index nor the missing file name is logged, unlike a missing id, and
    // creation itself is silent as well.
    EXPECT_TRUE(log.empty());
}

TEST_F(TableTest, NamedValuesAreNumbersOrZero) {
    // Spaces around a number are ignored, so " 1.75 " reads as 1.75, and text that is no number,
    // such as "far", reads as 0. The name "FollowDistance" stands twice, and the first row wins
    // over the later "9".
    Register<Zeph::ValueTable>({Value(1, "FollowDistance", " 1.75 "), Value(2, "FollowDetectDistance", "far"),
                                Value(3, "FollowDistance", "9")});
    TableService& service = Create();
    EXPECT_FLOAT_EQ(service.GetFollowDistance(), 1.75f);
    EXPECT_EQ(service.GetFollowDetectDistance(), 0.0f);
}

TEST_F(TableTest, TopicsByWordAndTheCollectableCount) {
    std::vector<std::shared_ptr<Zeph::TopicTable>> topics;
    for (uint32_t id = 1; id <= 60; ++id) topics.push_back(Topic(id, "word" + std::to_string(id)));
    for (uint32_t id = 100; id <= 110; ++id) topics.push_back(Topic(id, "word" + std::to_string(id)));
    // Position 4 is id 5. Position 65 lies 5 past the 60 rows of the first run, so it is id 100 +
    // 5 = 105. Both ids must come back for the shared word, in table order.
    topics[4]->dialogName = topics[65]->dialogName = "钥匙";
    Register(topics);
    Create();
    EXPECT_EQ(TableService::GetTopicIdByName("钥匙"), (std::vector<uint32_t>{5, 105}));
    EXPECT_TRUE(TableService::GetTopicIdByName("雨伞").empty());
    // 71 topics are registered, but the 11 with ids from 100 to 110 are not counted as
    // collectable.
    EXPECT_EQ(TableService::GetTopicIdTotal(), 60);
}

// The save entry "Save/第一天.gsave" is listed as "第一天", without folder and ending. Of the two movies
// only the one whose path lies under Movies/Test is a test entry; the one under Movies/Day1 is
// left out although its name has the same form.
TEST_F(TableTest, TestEntriesComeFromTheDataFileTable) {
    Register<Zeph::DataFileTable>({DataFile(1, "开场.gmov", "Movies/Test/开场.gmov"),
                                   DataFile(2, "Save/第一天.gsave", "Save/day1.gsave"),
                                   DataFile(3, "雨夜.gmov", "Movies/Day1/雨夜.gmov")});
    Create();
    EXPECT_EQ(TableService::GetSaveEntryList(), (std::vector<std::string>{"第一天"}));
    EXPECT_EQ(TableService::GetMovieFileList(), (std::vector<std::string>{"开场"}));
}

TEST_F(TableTest, TestEntriesComeFromTheLocalFoldersWithoutDataFiles) {
    Engine::TempFolder data;
    // The old engine is destroyed before the new one is built, so two runtimes never exist side by
    // side. A plain assignment would construct the second while the first was still alive.
    engine.engine.reset();
    engine.engine = std::make_unique<Engine::HeadlessEngine>(1.0f / 60.0f, [&] {
        auto options = EngineTest::Quiet();
        options.paths.applicationData = data.Path().string();
        return options;
    }());
    // The local files are looked for in Main/Data below the application data folder, which is why
    // the new engine is pointed at the temporary one.
    const auto local = data.Path() / "Main" / "Data";
    ASSERT_TRUE(Engine::FileSystem::CreateFolders(local / "Save"));
    ASSERT_TRUE(Engine::FileSystem::Write(local / "Save" / "b.gsave", std::string_view("x")));
    // Written after "b" so that the expected order "a", "b" does not simply repeat the order of
    // writing. The .txt file beside them must be passed over.
    ASSERT_TRUE(Engine::FileSystem::Write(local / "Save" / "a.gsave", std::string_view("x")));
    ASSERT_TRUE(Engine::FileSystem::Write(local / "Save" / "a.txt", std::string_view("x")));
    // With the switch off the lists come from the folders and not from the data file table, which
    // is empty in this test.
    ZephConfig::useDataFile = false;
    Create();
    EXPECT_EQ(TableService::GetSaveEntryList(), (std::vector<std::string>{"a", "b"}));
    // No movie folder was made. The list then holds the single placeholder entry and is not empty.
    EXPECT_EQ(TableService::GetMovieFileList(), (std::vector<std::string>{"无"}));
}

// Start-up goes on over tables that failed to load: the service walks them as empty ones.
TEST_F(TableTest, TablesThatFailedToLoadAreEmptyToTheService) {
    // One null record makes the whole call fail. The valid topic "a" beside it is not kept either,
    // as the lookup by word below shows.
    ASSERT_FALSE(ConfigDataManager::addConfigData(Zeph::TopicTable::StaticClass(), {Topic(1, "a"), nullptr}));
    TableService& service = Create();
    EXPECT_TRUE(ZephConfig::loadedTable);
    EXPECT_EQ(service.GetDialogTableByIndex(0), nullptr);
    EXPECT_EQ(service.GetFollowDistance(), 0.0f);
    EXPECT_TRUE(TableService::GetTopicIdByName("a").empty());
    // With no topic held the count is 1, not 0, so a caller cannot tell an empty table by it.
    EXPECT_EQ(TableService::GetTopicIdTotal(), 1);
    EXPECT_EQ(TableService::GetSaveEntryList(), (std::vector<std::string>{"无"}));
}

}  // namespace
}  // namespace DataTest
