// What the characters page works out from the settings save and the tables: the characters met, their
// topic counts and pages, and their record strips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/saves/SaveServiceFixture.h"
#include "data/tables/LanguageTables.h"
#include "screens/collections/RoleGroups.h"

namespace Zeph {
namespace {

// Checks the RoleGroups functions against a small set of rows built in memory, so that the
// expected lists and counts can be worked out by hand from the constructor. The constructor
// registers topics, their English names and the records, and only then starts the save service,
// whose system save the tests fill through Save(). The tests pass that save, or topic rows taken
// from the tables, to the functions and compare order as well as content.
struct RoleGroupsTest : SaveServiceTest {
    RoleGroupsTest() {
        std::vector<std::shared_ptr<TopicTable>> topics;
        std::vector<std::shared_ptr<EnUS_Normal>> names;
        // Adds a topic and its English name as a pair tied by nameLK: topic 3 points to row 30003,
        // whose Content is the string passed here.
        const auto topic = [&](uint32_t id, uint32_t character, std::string english) {
            topics.push_back(Row<TopicTable>(id));
            topics.back()->characterId = character;
            topics.back()->name = "话题" + std::to_string(id);
            topics.back()->nameLK = 30000 + id;
            names.push_back(Row<EnUS_Normal>(30000 + id));
            names.back()->Content = std::move(english);
        };
        // Character 2: 45 rows; character 6: 2 rows (the couple's); character 3: 23 rows; 0: one row.
        for (uint32_t id = 1; id <= 45; ++id) topic(id, 2, std::string(id % 7 + 1, 'a'));
        topic(50, 6, "x");
        topic(51, 6, "y");
        // Ids 60 to 82 are 23 rows, enough for two full pages of ten and a rest of three.
        for (uint32_t id = 60; id < 83; ++id) topic(id, 3, "t");
        topic(90, 0, "none");
        Register(topics);
        Register(names);
        std::vector<std::shared_ptr<RecordTable>> records;
        // A code is a group and a slot number. Records 2 and 4 share 4_2, so a test can tell the
        // record named by the save from the first row that has the code.
        for (const auto& [id, code] : std::vector<std::pair<uint32_t, std::string>>{{1, "4_1"},
                                                                                    {2, "4_2"},
                                                                                    {3, "4_3"},
                                                                                    {4, "4_2"},
                                                                                    {5, "102_1"},
                                                                                    {6, "6_1"},
                                                                                    {7, "41_1"},
                                                                                    {8, "R_ZHOU_1"},
                                                                                    {9, "101_1"},
                                                                                    {10, "4_12"}}) {
            records.push_back(Row<RecordTable>(id));
            records.back()->uniqueCode = code;
        }
        Register(records);
        service = &Start();
    }
    // Runs even when an ASSERT ends a test early, so the English chosen by the paging test is not
    // left set for the next one.
    ~RoleGroupsTest() override { SaveService::Language(ELanguageName::简体中文); }
    SystemSave& Save() { return *service->systemSave; }
    static std::vector<uint32_t> Ids(const std::vector<RoleGroups::Topic>& topics) {
        std::vector<uint32_t> ids;
        for (const auto& t : topics) ids.push_back(t->id);
        return ids;
    }

    SaveService* service = nullptr;
};

// Records give 4, 1 and 101 in the order they were saved, and the second code of group 4 adds
// nothing. Topic 3 then adds 2, topic 50 finds 101 already there, topic 60 adds 3, and topic 1
// finds 2 already there.
TEST_F(RoleGroupsTest, CharactersMetComeFromRecordsThenTopicsInFirstAppearance) {
    for (const char* code : {"6_1", "4_2", "R_ZHOU_1", "102_1", "41_1", "4_1", "101_1"})
        Save().RecordCodeDic[code] = 1;
    Save().TopicIdList = {3, 999, 50, 60, 1};
    const RoleGroups::Collected met = RoleGroups::Collect(Save());
    // 6 and 41 never show, 102 is the heroine's, a code of another shape names nobody; the topics of
    // character 6 are the couple's 101; a topic without a row is left out.
    EXPECT_EQ(met.groups, (std::vector<uint32_t>{4, 1, 101, 2, 3}));
    EXPECT_EQ(Ids(met.topics), (std::vector<uint32_t>{3, 50, 60, 1}));
    // Topics 3 and 1 are character 2's; they come back in reverse of the saved order, so the one
    // met last leads.
    EXPECT_EQ(Ids(RoleGroups::TopicsOf(met.topics, 2)), (std::vector<uint32_t>{1, 3}));
}

TEST_F(RoleGroupsTest, TheCountLineCapsBigGroupsAtFortyOneUntilTheOwnedPassIt) {
    const auto rows = RoleGroups::CountTopicRows();
    EXPECT_EQ(rows.count(0), 0u);
    // The two rows of character 6 are counted under 101, the same group that Collect gives their
    // topics.
    EXPECT_EQ(rows.at(101), 2);
    struct Case {
        size_t owned;
        uint32_t group;
        std::string line;
    };
    // Group 2 has 45 rows: with 3 or 41 owned the total reads 41, and with 42 owned it follows the
    // owned count. Group 101 is below the cap and shows its real 2, while group 9 has no rows and
    // gets an empty line.
    for (const Case& c : {Case{3, 2, "( : 3 / : 41 )"}, Case{41, 2, "( : 41 / : 41 )"},
                          Case{42, 2, "( : 42 / : 42 )"}, Case{1, 101, "( : 1 / : 2 )"}, Case{1, 9, ""}})
        EXPECT_EQ(RoleGroups::CountLine(c.owned, rows, c.group), c.line)
            << c.owned << " of group " << c.group;
}

TEST_F(RoleGroupsTest, TopicPagesHoldTenAndAlphabeticLanguagesOrderFullPagesByLength) {
    std::vector<RoleGroups::Topic> topics;
    for (uint32_t id = 60; id < 83; ++id) topics.push_back(TableService::GetTopicTable(id));
    const auto pages = RoleGroups::TopicPages(topics, 10, false);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].size(), 3u);
    EXPECT_EQ(RoleGroups::TopicPages({}, 10, false).size(), 1u) << "no topics still make one empty page";

    // English names of topics 1..7 are 2, 3, .., 7, 1 letters long; the newest (first) stays first.
    SaveService::Language(ELanguageName::英语);
    std::vector<RoleGroups::Topic> seven;
    for (uint32_t id : {4u, 1u, 2u, 3u, 5u, 6u, 7u}) seven.push_back(TableService::GetTopicTable(id));
    // Topic 4 keeps its place although its name has 5 letters; the others follow from longest to
    // shortest, 6 with 7 letters down to 7 with 1.
    EXPECT_EQ(Ids(RoleGroups::TopicPages(seven, 10, true)[0]), (std::vector<uint32_t>{4, 6, 5, 3, 2, 1, 7}));
    // Leaves 4, 1, 2, 3, 5, whose lengths 5, 2, 3, 4, 6 would change places if they were sorted.
    seven.resize(5);
    EXPECT_EQ(Ids(RoleGroups::TopicPages(seven, 10, true)[0]), (std::vector<uint32_t>{4, 1, 2, 3, 5}))
        << "five or fewer keep their order";
}

TEST_F(RoleGroupsTest, ARecordStripHasASlotPerCodeAndOnlyHeldCodesUnlocked) {
    Save().RecordCodeDic["4_2"] = 4;
    // Four rows have a usable code of group 4, but the two with 4_2 share a slot, which leaves
    // three.
    const auto slots = RoleGroups::RecordSlots(4, Save());
    // 4_12 is no slot of a strip of nine, and is reported.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(errors.size(), 1u);
    std::vector<float> xs;
    // Slots stand 60 units apart around the middle of the strip, so the position depends on the
    // slot count as well as the number.
    for (const auto& slot : slots)
        xs.push_back(RoleGroups::SlotX(slot.number, static_cast<int>(slots.size())));
    EXPECT_EQ(xs, (std::vector<float>{-60, 0, 60}));
    EXPECT_FALSE(slots[0].unlocked);
    EXPECT_TRUE(slots[1].unlocked);
    EXPECT_EQ(slots[1].recordId, 4u) << "the slot holds the record the save names for its code";
    EXPECT_FALSE(slots[2].unlocked);
    EXPECT_EQ(RoleGroups::RecordSlots(RoleGroups::RecordGroup(1), Save()).size(), 1u)
        << "the heroine's are 102";
    EXPECT_EQ(RoleGroups::SlotCaption(2, true), "二");
    // Without the Chinese numerals a slot is captioned with a letter, the ninth being I.
    EXPECT_EQ(RoleGroups::SlotCaption(9, false), "I");
}

}  // namespace
}  // namespace Zeph
