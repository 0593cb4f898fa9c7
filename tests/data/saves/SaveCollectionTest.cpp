// The collection the save service keeps: topics, character records, pictures, cards and radio days
// with their red dots and achievements, and table rows that are missing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/saves/SaveServiceFixture.h"

namespace Zeph {
namespace {

// Achievements 1..40 without 33; topics 1..70, topic t of character t % 7; records 1..20 of character 2,
// 21..30 of character 3, 31..50 of character 4, 60 of character 1 under code 102, 61 with a second code of
// record 2's, 62 with a code of another shape.
struct SaveCollectionTest : SaveServiceTest {
    // Fills the three tables before Start() brings up the service, then clears the save flag, so a
    // test can tell whether its own calls asked for a write.
    SaveCollectionTest() {
        std::vector<std::shared_ptr<AchievementTable>> achievements;
        // Id 33 stays without a row for the tests of missing rows. The names 成就1, 成就2 and so on
        // are what the log lines are matched against.
        for (uint32_t id = 1; id <= 40; ++id)
            if (id != 33) {
                achievements.push_back(Row<AchievementTable>(id));
                achievements.back()->name = "成就" + std::to_string(id);
            }
        Register(achievements);
        std::vector<std::shared_ptr<TopicTable>> topics;
        for (uint32_t id = 1; id <= 70; ++id) {
            topics.push_back(Row<TopicTable>(id));
            // Spreads the topics over characters 0 to 6: topic 13 goes to 6, topic 57 to 1 (57 = 8
            // * 7 + 1).
            topics.back()->characterId = id % 7;
        }
        Register(topics);
        std::vector<std::shared_ptr<RecordTable>> records;
        const auto add = [&](uint32_t id, std::string code) {
            records.push_back(Row<RecordTable>(id));
            records.back()->uniqueCode = std::move(code);
        };
        // Ids run on across the characters while the number after the underscore starts again at
        // 1: record 21 has the code 3_1, record 31 the code 4_1.
        for (uint32_t n = 1; n <= 20; ++n) add(n, "2_" + std::to_string(n));
        for (uint32_t n = 1; n <= 10; ++n) add(20 + n, "3_" + std::to_string(n));
        for (uint32_t n = 1; n <= 20; ++n) add(30 + n, "4_" + std::to_string(n));
        add(60, "102_1");
        add(61, "2_2");
        add(62, "3_x_1");
        Register(records);
        service = &Start();
        service->saveSystemFlag = false;  // the first start's package name, to be written
    }
    // Collects just the keys whose dot is shown, in the order ForEach() visits them. The tests
    // compare with written-out lists, so that order is part of the check.
    std::vector<std::string> RedDots() const {
        std::vector<std::string> keys;
        service->systemSave->RedDot.ForEach([&](const std::string& key, bool show) {
            if (show) keys.push_back(key);
        });
        return keys;
    }
    bool Has(int32_t achievement) const { return service->systemSave->CheckAchievementOpen(achievement); }

    SaveService* service = nullptr;
};

struct ThresholdCase {
    const char* name;
    std::function<void(SaveService&, uint32_t)> add;  // adds the n-th item, counting from 1
    // The count at which the achievement is due: with 12, eleven items must not grant it and the
    // twelfth must.
    uint32_t grantedAt;
    int32_t achievement;
};

class CollectionAchievements : public SaveCollectionTest,
                               public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(CollectionAchievements, AreGrantedByTheItemThatCompletesTheCollection) {
    const ThresholdCase& c = GetParam();
    for (uint32_t n = 1; n < c.grantedAt; ++n) c.add(*service, n);
    EXPECT_FALSE(Has(c.achievement));
    c.add(*service, c.grantedAt);
    EXPECT_TRUE(Has(c.achievement));
    EXPECT_EQ(Logged("获得成就：成就" + std::to_string(c.achievement)), 1);
}

// The numbers passed in are 1, 2, 3 and so on, so no item repeats. Records 1 to 32 span three
// characters (20 of character 2, 10 of character 3, 2 of character 4) with no code twice, so none
// replaces another and 32 are really held.
INSTANTIATE_TEST_SUITE_P(
    Collections, CollectionAchievements,
    ::testing::Values(
        ThresholdCase{"Topics",
                      [](SaveService& s, uint32_t n) { s.AddTopicAcquied(*TableService::GetTopicTable(n)); },
                      58, 19},
        ThresholdCase{"Pictures",
                      [](SaveService& s, uint32_t n) { s.SaveIllustration(static_cast<int32_t>(n)); }, 18,
                      20},
        ThresholdCase{"Cards", [](SaveService& s, uint32_t n) { s.AddCard(static_cast<int32_t>(n)); }, 12,
                      21},
        ThresholdCase{
            "RadioDays",
            [](SaveService& s, uint32_t n) { s.SetCount(ECountOperation::收音机, static_cast<int32_t>(n)); },
            6, 22},
        ThresholdCase{"Records", [](SaveService& s, uint32_t n) { s.AddRecordAcquied(n); }, 32, 23}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveCollectionTest, ATopicOpensTheCharactersTabWithItsRedDots) {
    EXPECT_TRUE(service->AddTopicAcquied(*TableService::GetTopicTable(13)));  // character 6
    // A topic already held returns false and adds nothing: the dots and the single event checked
    // below come from the first call.
    EXPECT_FALSE(service->AddTopicAcquied(*TableService::GetTopicTable(13)));
    EXPECT_TRUE(service->systemSave->OpenUIRole);
    EXPECT_EQ(RedDots(), (std::vector<std::string>{"tabRole", "topic13", "roleLabel101"}));
    EXPECT_EQ(heard->names, std::vector<std::string>{"CV_REDDOT_REFRESH:REDDOT_NOTE_BOY"});
    EXPECT_TRUE(service->CheckTopicAcquired(13));

    // By their rows these four belong to characters 0, 5, 6 and 0. With them achievements 27 to 30
    // are held, yet the all-topics check stays false until topic 57 joins them.
    for (uint32_t topic : {49, 54, 55, 56}) service->AddTopicAcquied(*TableService::GetTopicTable(topic));
    for (int32_t achievement : {27, 28, 29, 30}) EXPECT_TRUE(Has(achievement)) << achievement;
    EXPECT_FALSE(service->CheckMaelisTEAllTopic());
    service->AddTopicAcquied(*TableService::GetTopicTable(57));
    EXPECT_TRUE(service->CheckMaelisTEAllTopic());
}

TEST_F(SaveCollectionTest, ASpecialTopicIsAddedOutsideTheOpeningAndLogged) {
    // On this day the topic is not added; the same call on a later day adds it. The log count of 1
    // at the end covers both calls.
    service->systemSave->currentDay = EDay::开场;
    service->AcquireSpecialTopic(3);
    EXPECT_FALSE(service->CheckTopicAcquired(3));
    service->systemSave->currentDay = EDay::第二天;
    service->AcquireSpecialTopic(3);
    EXPECT_TRUE(service->CheckTopicAcquired(3));
    EXPECT_EQ(Logged("特殊话题保存：3"), 1);
}

TEST_F(SaveCollectionTest, ACharacterKeepsOneRecordPerCode) {
    EXPECT_TRUE(service->AddRecordAcquied(2));
    EXPECT_EQ(RedDots(), (std::vector<std::string>{"tabRole", "record2", "roleLabel2"}));
    EXPECT_EQ(heard->names,
              (std::vector<std::string>{"CV_REDDOT_REFRESH:REDDOT_NOTE_BOY", "CV_MENU_TIP_SHOW:"}));
    // Emptied so that anything found afterwards was raised by the repeated record.
    service->systemSave->RedDot = {};
    heard->names.clear();
    EXPECT_FALSE(service->AddRecordAcquied(2));
    EXPECT_TRUE(RedDots().empty());
    EXPECT_TRUE(heard->names.empty());

    EXPECT_TRUE(service->AddRecordAcquied(61));  // the same code: replaces record 2
    EXPECT_FALSE(service->CheckRecordAcquired(2));
    EXPECT_TRUE(service->CheckRecordAcquired(61));
    // Still 1: the dictionary goes by code, and 2_2 now leads to 61 instead of 2.
    EXPECT_EQ(service->systemSave->RecordCodeDic.Count(), 1u);

    EXPECT_TRUE(service->AddRecordAcquied(60));
    EXPECT_TRUE(service->GetRedDot("roleLabel1"));  // code 102 belongs to character 1
}

TEST_F(SaveCollectionTest, AllRecordsOfACharacterCountOnlyWellFormedCodes) {
    // Records 21 to 29 are nine of the ten with the prefix 3, so the check has to wait for 30.
    for (uint32_t id = 21; id < 30; ++id) service->AddRecordAcquied(id);
    EXPECT_FALSE(service->CheckTeodraAllLog());
    service->AddRecordAcquied(30);
    service->AddRecordAcquied(62);  // "3_x_1" belongs to nobody
    EXPECT_TRUE(service->CheckTeodraAllLog());
    EXPECT_FALSE(service->CheckMaelisAllLog());
    EXPECT_TRUE(service->CheckOneGirlEnding());
}

TEST_F(SaveCollectionTest, RowsThatAreMissingAreSkippedWithAnError) {
    service->UpdateAchievement(33, false);
    EXPECT_FALSE(Has(33));
    EXPECT_FALSE(service->AddRecordAcquied(99));
    EXPECT_FALSE(service->CheckRecordAcquired(99));
    // Moves past the opening, where special topics are refused anyway, so the missing row is what
    // stops this one.
    service->systemSave->currentDay = EDay::第二天;
    service->AcquireSpecialTopic(99);
    EXPECT_FALSE(service->CheckTopicAcquired(99));
    EXPECT_EQ(Logged("特殊话题保存：99"), 0);
    // One error for each missing row: achievement 33, record 99 and topic 99. The two Check calls
    // for 99 log none.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(service->saveSystemFlag);
}

TEST_F(SaveCollectionTest, TheAchievementForAllOthersIsDueOnlyWithEveryOtherRowHeldAndItselfNot) {
    SystemSave& save = *service->systemSave;
    // Holds back 36, the achievement in question, and 40, so one ordinary row is still lacking at
    // the first check.
    for (int32_t id = 1; id <= 40; ++id)
        if (id != 36 && id != 40) save.OpenAchievement(id);
    EXPECT_FALSE(save.OpenAllAchievement()) << "40 is missing";
    save.OpenAchievement(40);
    EXPECT_TRUE(save.OpenAllAchievement()) << "33 has no row";
    save.OpenAchievement(36);
    EXPECT_FALSE(save.OpenAllAchievement());
}

}  // namespace
}  // namespace Zeph
