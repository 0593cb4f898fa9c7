// Table files through the loader into the registry: what each kind of bad file leaves behind, the binder
// that ignores library names, and repeated registrations.

#include <gtest/gtest.h>

#include <map>

#include "data/tables/TableFixture.h"
#include "data/tables/ConfigCollect.h"
#include "data/DataEncoding.h"
#include "data/tables/LanguageTables.h"
#include "data/tables/LoadConfig.h"
#include "data/tables/TableRecords.h"
#include "data/tables/UBinder.h"
#include "engine/assets/Texture.h"
#include "engine/nrbf/Writer.h"

namespace DataTest {
namespace {

using Kestrel::ConfigDataManager;
using Zeph::LoadConfig;
using Zeph::TextTable;

// A table class of another library that stores like TextTable.
class ForeignTextTable : public Engine::RecordOf<ForeignTextTable, Zeph::IConfig> {
public:
    std::string text;
    uint32_t textLK = 0;
    // Built on the first call and then shared. The class takes the stored type name and the stored
    // member names of TextTable, while its library string is another one, so a file written from
    // it differs from a real table file in the library name.
    static const Engine::ClassInfo& StaticClass() {
        static const auto info =
            Engine::RecordClass<ForeignTextTable>(
                "TextTable", "Tools, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null")
                .Field<&ForeignTextTable::id>("<id>k__BackingField")
                .Field<&ForeignTextTable::text>("<text>k__BackingField")
                .Field<&ForeignTextTable::textLK>("<textLK>k__BackingField")
                .Build();
        return *info;
    }
};

// Wraps the bytes in the asset type that the loader accepts for a table; another type counts as a
// missing file.
std::shared_ptr<const Engine::Asset> Bytes(const std::string& path, std::vector<uint8_t> bytes) {
    return std::make_shared<Engine::TextAsset>(path, std::move(bytes));
}

// Stores the rows as one array, the root that a table file must have. A failed write is reported
// here and gives empty bytes, since a function with a result cannot use ASSERT.
std::vector<uint8_t> TableFile(const std::vector<std::shared_ptr<Engine::Record>>& rows) {
    auto bytes = Engine::Nrbf::WriteObjectArray(rows);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// A row with an id and a text, the two things the lookups below tell rows apart by.
std::shared_ptr<TextTable> Text(uint32_t id, std::string text) {
    auto row = TableFixture::Row<TextTable>(id);
    row->text = std::move(text);
    return row;
}

class ConfigTest : public TableFixture {
protected:
    // Loads TextTable from the given asset (null: no file).
    float LoadText(std::shared_ptr<const Engine::Asset> asset) {
        // The callback stands between the loader and the resources: it notes the path it was asked
        // for and hands over the test's asset. It captures locals by reference, which works
        // because load() has called it by the time it returns. The result is 1 when the bytes
        // arrived, even if they could not be used, and 0.5 when there was no usable asset.
        std::string asked;
        LoadConfig loader(TextTable::StaticClass(), [&](const std::string& path) {
            asked = path;
            return asset;
        });
        loader.load();
        EXPECT_EQ(asked, "Config\\ConfigData\\TextTable.bytes");
        return loader.getLoadProgress();
    }
};

TEST_F(ConfigTest, TheStartUpSetHasEveryTableOnceUnderItsStoredName) {
    const char* expected[] = {
        "AchievementTable", "AudioTable",       "CardTable",         "CharacterTable",    "DataFileTable",
        "DialogCheck",      "DialogTable",      "MapTable",          "PlotTreeTable",     "QuestionTable",
        "RecordTable",      "RefiningTable",    "TextTable",         "TextUITable",       "TopicTable",
        "ValueTable",       "DialogTable_DeDE", "DialogTable_EnUS",  "DialogTable_Es419", "DialogTable_EsES",
        "DialogTable_FrFR", "DialogTable_ItIT", "DialogTable_JaJP",  "DialogTable_LoKR",  "DialogTable_PtBR",
        "DialogTable_PtPT", "DialogTable_RuRU", "DialogTable_ZhCHT", "ZhCHS_Normal",      "ZhCHT_Normal",
        "EnUS_Normal",      "JaJP_Normal",      "FrFR_Normal",       "DeDE_Normal",       "ItIT_Normal",
        "EsES_Normal",      "Es419_Normal",     "PtPT_Normal",       "PtBR_Normal",       "RuRU_Normal",
        "LoKR_Normal",      "ZhCHS_Special",    "ZhCHT_Special",     "EnUS_Special",      "JaJP_Special",
        "FrFR_Special",     "DeDE_Special",     "ItIT_Special",      "EsES_Special",      "Es419_Special",
        "PtPT_Special",     "PtBR_Special",     "RuRU_Special",      "LoKR_Special"};
    // The size is checked first, with ASSERT, because the loop indexes both arrays. It then
    // compares place by place, so the order counts as well as the names.
    ASSERT_EQ(Zeph::ConfigCollect::CONFIG_ARRAY.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Engine::ClassInfo& table = *Zeph::ConfigCollect::CONFIG_ARRAY[i];
        EXPECT_EQ(table.Name(), expected[i]);
        EXPECT_EQ(table.Library(), Zeph::kGameLibrary);
        // The id has to be the first stored member of each table.
        EXPECT_EQ(table.Serialized().front()->storedName, "<id>k__BackingField") << expected[i];
    }
}

// Every table loads from a file our writer stores, under the file name of its type.
TEST_F(ConfigTest, EveryTableLoadsFromItsFile) {
    // The work is done in three passes: store all files, load all tables, check all tables. A
    // table whose load disturbed the records of an earlier one would be caught in the last pass.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const Engine::ClassInfo* table : Zeph::ConfigCollect::CONFIG_ARRAY) {
        std::vector<std::shared_ptr<Engine::Record>> rows;
        // The ids are out of order on purpose of the check below: id 3 sits at index 1, so a
        // lookup that confused position and id would fail.
        for (uint32_t id : {7u, 3u}) {
            auto row = table->NewRecord();
            // NewRecord returns the base type. The cast relies on each table in the array deriving
            // from IConfig.
            static_cast<Zeph::IConfig&>(*row).id = id;
            rows.push_back(row);
        }
        files[LoadConfig::AssetPath(*table)] = TableFile(rows);
    }
    for (const Engine::ClassInfo* table : Zeph::ConfigCollect::CONFIG_ARRAY)
        LoadConfig(*table, [&](const std::string& path) {
            // A path that was not stored gives null, which the loader takes as a missing file.
            auto file = files.find(path);
            return file == files.end() ? nullptr : Bytes(path, file->second);
        }).load();
    for (const Engine::ClassInfo* table : Zeph::ConfigCollect::CONFIG_ARRAY) {
        const auto* rows = ConfigDataManager::GetDataArrByName(*table);
        ASSERT_NE(rows, nullptr) << table->Name();
        ASSERT_EQ(rows->size(), 2u);
        // A class has one info object, so comparing addresses is enough to prove the type.
        EXPECT_EQ(&(*rows)[0]->GetClassInfo(), table);
        EXPECT_EQ(ConfigDataManager::GetDataById(*table, 3), (*rows)[1]);
    }
    // Loading good files and finding their records writes no log line at all.
    EXPECT_TRUE(log.empty());
}

TEST_F(ConfigTest, ALibraryNameTheGameDoesNotKnowStillBindsByTypeName) {
    auto row = std::make_shared<ForeignTextTable>();
    row->id = 12;
    row->text = "雨伞";
    row->textLK = 3001;
    // The rows come from ForeignTextTable, but the binder goes by the type name alone and creates
    // TextTable records, so the typed lookup below finds them.
    EXPECT_EQ(LoadText(Bytes("t", TableFile({row}))), 1.0f);
    auto text = ConfigDataManager::GetDataById<TextTable>(12);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "雨伞");
    EXPECT_EQ(text->textLK, 3001u);
}

TEST_F(ConfigTest, AnEmptyTableHasNoRecordsAndFindsNoId) {
    EXPECT_EQ(LoadText(Bytes("t", TableFile({}))), 1.0f);
    // An empty table is still a registered one: it has an array and an id map, both without
    // entries. That sets it apart from a file that failed to load, where both are null.
    ASSERT_NE(ConfigDataManager::GetDataArrByName<TextTable>(), nullptr);
    EXPECT_TRUE(ConfigDataManager::GetDataArrByName<TextTable>()->empty());
    ASSERT_NE(ConfigDataManager::GetDataDictionary<TextTable>(), nullptr);
    EXPECT_EQ(ConfigDataManager::GetDataById(TextTable::StaticClass(), 1), nullptr);
    EXPECT_EQ(Logged("can not found this id:1", Engine::LogType::Error), 1);
}

// Files that register nothing: the type then has neither records nor an id map, and each lookup says so.
struct Unloadable {
    const char* name;
    std::shared_ptr<const Engine::Asset> asset;
    // 0.5 if the loader got no usable asset, 1 if it got the bytes and then could not use them.
    float progress;
    // Null where the text of the message is left open; then a single line of type Log is required.
    const char* logged;  // besides the lookups' lines
    Engine::LogType type;
};

class UnloadableTest : public ConfigTest, public ::testing::WithParamInterface<Unloadable> {};

TEST_P(UnloadableTest, RegistersNothingAndTheLookupsSayWhy) {
    const Unloadable& c = GetParam();
    EXPECT_EQ(LoadText(c.asset), c.progress);
    if (c.logged) {
        EXPECT_EQ(Logged(c.logged, c.type), 1);
    } else {
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, Engine::LogType::Log);
    }
    // This has to happen before the lookups are counted. For a missing file the loader has already
    // written the same line that they write, and the count below would be 3 instead of 2.
    log.clear();
    EXPECT_EQ(ConfigDataManager::GetDataArrByName<TextTable>(), nullptr);
    EXPECT_EQ(ConfigDataManager::GetDataArrByName("TextTable"), nullptr);
    // One line from the typed lookup and one from the lookup by name.
    EXPECT_EQ(Logged("can not found this table:TextTable", Engine::LogType::Error), 2);
    EXPECT_EQ(ConfigDataManager::GetDataById(TextTable::StaticClass(), 5), nullptr);
    EXPECT_EQ(Logged("can not found this id:5", Engine::LogType::Error), 1);
    // The typed lookup reports an unknown id as a warning that names the table, while the one by
    // class info above reports an error without the name.
    EXPECT_EQ(ConfigDataManager::GetDataById<TextTable>(6), nullptr);
    EXPECT_EQ(Logged("TextTable can not found this id:6", Engine::LogType::Warning), 1);
    EXPECT_EQ(ConfigDataManager::GetDataDictionary<TextTable>(), nullptr);
}

// The first two cases give the loader no text asset and stop at half the progress. The other two
// deliver bytes, one set that cannot be read and one that holds a single record where an array is
// expected. The last argument turns the case's name into the name of the test.
INSTANTIATE_TEST_SUITE_P(
    Files, UnloadableTest,
    ::testing::Values(
        Unloadable{"Missing", nullptr, 0.5f, "can not found this table:TextTable", Engine::LogType::Error},
        Unloadable{"NotText", std::make_shared<Engine::Texture>("t.png", std::vector<uint8_t>{}, 1, 1), 0.5f,
                   "can not found this table:TextTable", Engine::LogType::Error},
        Unloadable{"Damaged", Bytes("t", {0, 1, 0, 0, 0, 0xFF, 0xFF}), 1.0f, nullptr, Engine::LogType::Log},
        Unloadable{"RootNotAnArray", Bytes("t", *Engine::Nrbf::WriteObject(Zeph::TextTable())), 1.0f, nullptr,
                   Engine::LogType::Log}),
    [](const auto& info) { return std::string(info.param.name); });

// A table whose records cannot all be found by id keeps its records and gets no id map.
struct Unmappable {
    const char* name;
    std::vector<std::shared_ptr<Engine::Record>> rows;
    const char* message;
};

class UnmappableTest : public ConfigTest, public ::testing::WithParamInterface<Unmappable> {};

TEST_P(UnmappableTest, KeepsTheRecordsWithoutAnIdMap) {
    const Unmappable& c = GetParam();
    // Failing to build the id map does not count as a failed load, so the progress still reaches
    // 1.
    EXPECT_EQ(LoadText(Bytes("t", TableFile(c.rows))), 1.0f);
    EXPECT_EQ(Logged(c.message, Engine::LogType::Log), 1);
    const auto* rows = ConfigDataManager::GetDataArrByName<TextTable>();
    ASSERT_NE(rows, nullptr);
    // The record that did not fit is counted too: its place stays in the array, so the positions
    // of the others do not move.
    ASSERT_EQ(rows->size(), c.rows.size());
    EXPECT_EQ(static_cast<const TextTable&>(*(*rows)[0]).text, "a");
    EXPECT_EQ(ConfigDataManager::GetDataDictionary<TextTable>(), nullptr);
    // Both cases have a row with the id 1, yet without a map it cannot be found by id.
    EXPECT_EQ(ConfigDataManager::GetDataById<TextTable>(1), nullptr);
    EXPECT_EQ(Logged("TextTable can not found this id:1", Engine::LogType::Warning), 1);
}

// In the first case the ids are 1, 2, 1, so the third row clashes with the first. In the second
// the MapTable row is not a TextTable and leaves its slot empty; slots count from 0, hence the 1
// in the message.
INSTANTIATE_TEST_SUITE_P(Files, UnmappableTest,
                         ::testing::Values(Unmappable{"IdTwice",
                                                      {Text(1, "a"), Text(2, "b"), Text(1, "c")},
                                                      "TextTable has the id 1 twice"},
                                           Unmappable{"RecordOfAnotherTable",
                                                      {Text(1, "a"), TableFixture::Row<Zeph::MapTable>(2)},
                                                      "TextTable has an empty slot at 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ASecondRegistrationReplacesTheFirstButAFailedOneKeepsTheOldIdMap) {
    Register<TextTable>({Text(1, "first")});
    Register<TextTable>({Text(2, "second")});
    // The second registration warns about the known name but goes through: the rows are replaced,
    // not merged, so id 1 is gone.
    EXPECT_EQ(Logged("table is contain same the key:TextTable", Engine::LogType::Warning), 1);
    ASSERT_EQ(ConfigDataManager::GetDataArrByName<TextTable>()->size(), 1u);
    EXPECT_EQ(ConfigDataManager::GetDataById<TextTable>(2)->text, "second");
    EXPECT_EQ(ConfigDataManager::GetDataById<TextTable>(1), nullptr);

    // The id 3 comes twice, so no map can be built and the call returns false. By then the two new
    // rows have replaced the old array, while the old map stays. Id 2 therefore still finds
    // "second", a record that is no longer in the array.
    EXPECT_FALSE(ConfigDataManager::addConfigData(TextTable::StaticClass(), {Text(3, "x"), Text(3, "y")}));
    EXPECT_EQ(ConfigDataManager::GetDataArrByName<TextTable>()->size(), 2u);
    EXPECT_EQ(ConfigDataManager::GetDataById<TextTable>(2)->text, "second");
}

TEST_F(ConfigTest, ATableAskedForByANameNoTableHasIsNotFound) {
    Register<TextTable>({Text(1, "a")});
    // Both lookups return the same pointer, so they share one array.
    EXPECT_EQ(ConfigDataManager::GetDataArrByName("TextTable"),
              ConfigDataManager::GetDataArrByName<TextTable>());
    EXPECT_EQ(ConfigDataManager::GetDataArrByName("Zeph.MapData"), nullptr);
    EXPECT_EQ(Logged("can not found this table:Zeph.MapData", Engine::LogType::Error), 1);
}

}  // namespace
}  // namespace DataTest
